#include "texto_tag.h"

#include <cstring>

namespace quelva {

bool TextoTag::Asigna(std::string_view t) {
  if (Vista() == t) return false;
  if (t.size() > kCorto) {
    largo_.assign(t.data(), t.size());  // safe even when t lies in largo_
    n_ = 0;
    corto_[0] = '\0';
    return true;
  }
  // t may lie in corto_ itself or in largo_: it is moved before largo_ goes.
  std::memmove(corto_, t.data(), t.size());
  corto_[t.size()] = '\0';
  n_ = static_cast<std::uint8_t>(t.size());
  largo_.clear();
  return true;
}

}  // namespace quelva
