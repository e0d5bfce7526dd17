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
  // The same, from another tag: two short texts are compared and copied
  // whole, a fixed sixteen bytes, without a call into the library.
  bool Asigna(const TextoTag& otro);
  // Sets the text to k as std::to_string writes it; false when it held it.
  bool AsignaNumero(int k);

  friend bool operator==(const TextoTag& a, const TextoTag& b) { return a.Vista() == b.Vista(); }
  friend bool operator==(const TextoTag& a, std::string_view b) { return a.Vista() == b; }
  friend std::ostream& operator<<(std::ostream& o, const TextoTag& t) { return o << t.Vista(); }

 private:
  // A short text, and zeros in every byte after it, so that two short
  // texts are equal exactly when their whole buffers are.
  alignas(8) char corto_[kCorto + 1] = {};
  std::uint8_t n_ = 0;
  std::string largo_;  // a text longer than kCorto; empty otherwise
};

// A number written as std::to_string writes it, into buf; returns its length.
// Card numbers and totals are below a hundred and take the short way.
template <std::size_t N>
inline std::size_t EscribeEntero(char (&buf)[N], int n) {
  static_assert(N >= 12, "room for any int");
  if (n >= 0 && n < 100) {
    std::size_t largo = 0;
    if (n >= 10) buf[largo++] = static_cast<char>('0' + n / 10);
    buf[largo++] = static_cast<char>('0' + n % 10);
    return largo;
  }
  return static_cast<std::size_t>(std::to_chars(buf, buf + N, n).ptr - buf);
}

inline bool TextoTag::Asigna(const TextoTag& otro) {
  if (!largo_.empty() || !otro.largo_.empty()) return Asigna(otro.Vista());
  if (n_ == otro.n_ && std::memcmp(corto_, otro.corto_, sizeof corto_) == 0) return false;
  std::memcpy(corto_, otro.corto_, sizeof corto_);
  n_ = otro.n_;
  return true;
}

inline bool TextoTag::AsignaNumero(int k) {
  char buf[12];
  return Asigna(std::string_view(buf, EscribeEntero(buf, k)));
}

}  // namespace quelva
