// libFuzzer entry: a saved game opened over a match in progress.
#include "arnes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  quelva::fuzz::ProbarAbrir(datos, n);
  return 0;
}
