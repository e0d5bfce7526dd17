// Comparing the short codes the records hold.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace quelva {

// Whether a text is exactly the given code. Every count compares the forty
// suits; inlined, the code's length is known and the comparison needs no
// library call.
inline bool Es(const std::string& texto, std::string_view codigo) {
  return texto.size() == codigo.size() &&
         std::memcmp(texto.data(), codigo.data(), codigo.size()) == 0;
}

}  // namespace quelva
