#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "texto_tag.h"

namespace quelva {
namespace {

TEST(TextoTag, HoldsAnyTextShortOrLong) {
  TextoTag t;
  EXPECT_TRUE(t.empty());
  EXPECT_STREQ(t.c_str(), "");
  const std::string largo = "un texto de mas de quince caracteres";
  for (const std::string& texto : {std::string("7"), std::string("123456789012345"), largo,
                                   std::string(""), std::string("1234567890123456"), std::string("40")}) {
    EXPECT_TRUE(t.Asigna(texto)) << texto;
    EXPECT_FALSE(t.Asigna(texto)) << texto;  // held already
    EXPECT_EQ(t.Vista(), texto);
    EXPECT_EQ(t.str(), texto);
    EXPECT_EQ(t.size(), texto.size());
    EXPECT_STREQ(t.c_str(), texto.c_str());
    EXPECT_TRUE(t == texto);
    std::ostringstream s;
    s << t;
    EXPECT_EQ(s.str(), texto);
  }
  const std::string con0("a\0b", 3);
  t.Asigna(con0);
  EXPECT_EQ(t.Vista(), con0);
  EXPECT_FALSE(t == std::string_view("a"));
}

TEST(TextoTag, NumbersAreWrittenAsToStringWritesThem) {
  TextoTag t;
  for (int k : {0, 1, 9, 10, 40, 99, 100, 32767, -1, -40, 2147483647, -2147483647 - 1}) {
    EXPECT_TRUE(t.AsignaNumero(k)) << k;
    EXPECT_EQ(t.str(), std::to_string(k));
    EXPECT_STREQ(t.c_str(), std::to_string(k).c_str());
    EXPECT_FALSE(t.AsignaNumero(k)) << k;
    EXPECT_FALSE(t.Asigna(std::to_string(k))) << k;
  }
  t.Asigna("07");
  EXPECT_TRUE(t.AsignaNumero(7));
  EXPECT_EQ(t.str(), "7");
  t.Asigna("un texto de mas de quince caracteres");
  EXPECT_TRUE(t.AsignaNumero(12));
  EXPECT_EQ(t.str(), "12");
  EXPECT_EQ(t.size(), 2u);

  char buf[12];
  EXPECT_EQ(std::string(buf, EscribeEntero(buf, -305)), "-305");
  EXPECT_EQ(std::string(buf, EscribeEntero(buf, 5)), "5");
}

// A tag copied from another, and a number written over a text that was
// longer before: each tells a change exactly when the text changes.
TEST(TextoTag, CopiedFromAnotherTag) {
  const std::string largo = "un texto de mas de quince caracteres";
  struct Caso {
    std::vector<std::string> antes;  // texts the target held, in order
    std::string origen;
    bool cambia;
  };
  const Caso casos[] = {
      {{"7"}, "7", false},
      {{"17", "1"}, "1", false},
      {{"12"}, "1", true},
      {{"1"}, "12", true},
      {{largo}, "3", true},
      {{"3"}, largo, true},
      {{largo}, largo, false},
      {{largo, "40"}, "40", false},
      {{"123456789012345", "9"}, "9", false},
      {{"5"}, "", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origen);
    TextoTag destino;
    for (const std::string& t : c.antes) destino.Asigna(t);
    TextoTag origen;
    origen.Asigna("un texto previo que era mas largo");
    origen.Asigna(c.origen);
    EXPECT_EQ(destino.Asigna(origen), c.cambia);
    EXPECT_EQ(destino.Vista(), c.origen);
    EXPECT_STREQ(destino.c_str(), c.origen.c_str());
    EXPECT_FALSE(destino.Asigna(origen));
    EXPECT_TRUE(destino == origen);
  }
  TextoTag t;
  t.Asigna("17");
  t.Asigna("1");
  EXPECT_FALSE(t.AsignaNumero(1));
  t.AsignaNumero(40);
  t.AsignaNumero(4);
  EXPECT_FALSE(t.Asigna("4"));
  TextoTag mismo("8");
  EXPECT_FALSE(mismo.Asigna(mismo));
}

TEST(TextoTag, TakesPartsOfItself) {
  TextoTag t("abcdefghij");
  t.Asigna(t.Vista().substr(3, 4));
  EXPECT_EQ(t.str(), "defg");
  const std::string largo = "0123456789abcdefghijklmnopqrstuvwxyz";
  t.Asigna(largo);
  t.Asigna(t.Vista().substr(10, 20));  // still long
  EXPECT_EQ(t.str(), "abcdefghijklmnopqrst");
  t.Asigna(t.Vista().substr(5, 5));  // from the long text into the short one
  EXPECT_EQ(t.str(), "fghij");
  TextoTag copia = t;
  t.Asigna("x");
  EXPECT_EQ(copia.str(), "fghij");
  EXPECT_TRUE(copia == TextoTag("fghij"));
}

}  // namespace
}  // namespace quelva
