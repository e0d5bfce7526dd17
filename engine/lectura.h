// Reading the number a tag or the running total holds, as Val reads it.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "val.h"

namespace quelva {

// Tags and totals nearly always hold one or two plain digits; anything else
// is read the general way.
inline int LeeEntero(std::string_view t) {
  const auto d = [](char c) { return c >= '0' && c <= '9'; };
  if (t.size() == 1 && d(t[0])) return t[0] - '0';
  if (t.size() == 2 && d(t[0]) && d(t[1])) return (t[0] - '0') * 10 + (t[1] - '0');
  return ValEntero(t);
}

// Whether a text is exactly the given code. Every count compares the forty
// suits; inlined, the code's length is known and the comparison needs no
// library call.
inline bool Es(const std::string& texto, std::string_view codigo) {
  return texto.size() == codigo.size() &&
         std::memcmp(texto.data(), codigo.data(), codigo.size()) == 0;
}

}  // namespace quelva
