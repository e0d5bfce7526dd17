#include "texto_tag.h"

#include <cstring>

namespace quelva {

bool TextoTag::Asigna(std::string_view t) {
  if (Vista() == t) return false;
  if (t.size() > kCorto) {
    largo_.assign(t.data(), t.size());  // safe even when t lies in largo_
    n_ = 0;
    std::memset(corto_, 0, sizeof corto_);
    return true;
  }
  // t may lie in corto_ itself or in largo_: it is copied out before either
  // changes, with the zeros that follow a short text.
  char nuevo[kCorto + 1] = {};
  std::memcpy(nuevo, t.data(), t.size());
  std::memcpy(corto_, nuevo, sizeof corto_);
  n_ = static_cast<std::uint8_t>(t.size());
  largo_.clear();
  return true;
}

}  // namespace quelva
