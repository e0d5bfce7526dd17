// The text of a card slot's tag.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace quelva {

// The game writes a card number into a tag dozens of times a hand. A short
// text is kept in the slot itself, so such a write is a few stores; only a
// longer one, which just a damaged saved game can bring, takes a string.
class TextoTag {
 public:
  static constexpr std::size_t kCorto = 15;

  TextoTag() = default;
  TextoTag(std::string_view t) { Asigna(t); }

  std::string_view Vista() const {
    return largo_.empty() ? std::string_view(corto_, n_) : std::string_view(largo_);
  }
  operator std::string_view() const { return Vista(); }
  std::string str() const { return std::string(Vista()); }
  const char* c_str() const { return largo_.empty() ? corto_ : largo_.c_str(); }
  std::size_t size() const { return Vista().size(); }
  bool empty() const { return size() == 0; }

  // Sets the text; false when it held it already.
  bool Asigna(std::string_view t);
  // Sets the text to k as std::to_string writes it; false when it held it.
  bool AsignaNumero(int k);

  friend bool operator==(const TextoTag& a, const TextoTag& b) { return a.Vista() == b.Vista(); }
  friend bool operator==(const TextoTag& a, std::string_view b) { return a.Vista() == b; }
  friend std::ostream& operator<<(std::ostream& o, const TextoTag& t) { return o << t.Vista(); }

 private:
  char corto_[kCorto + 1] = {};  // a short text, ended by a zero
  std::uint8_t n_ = 0;
  std::string largo_;  // a text longer than kCorto; empty otherwise
};

// A number written as std::to_string writes it, into buf; returns its length.
// Card numbers and totals are below a hundred and take the short way.
inline std::size_t EscribeEntero(char (&buf)[12], int n) {
  if (n >= 0 && n < 100) {
    std::size_t largo = 0;
    if (n >= 10) buf[largo++] = static_cast<char>('0' + n / 10);
    buf[largo++] = static_cast<char>('0' + n % 10);
    return largo;
  }
  return static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, n).ptr - buf);
}

inline bool TextoTag::AsignaNumero(int k) {
  char buf[12];
  const std::size_t n = EscribeEntero(buf, k);
  if (largo_.empty() && n_ == n && std::memcmp(corto_, buf, n) == 0) return false;
  std::memcpy(corto_, buf, n);
  corto_[n] = '\0';
  n_ = static_cast<std::uint8_t>(n);
  largo_.clear();
  return true;
}

}  // namespace quelva
