// libFuzzer target: any bytes, taken as a whole typed session, run through the
// dialogue in-process. Whatever is typed, the session must end (a hang is
// caught by the fuzzer's time-out), return 0, and leave the output at the end
// of a complete line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>

#include "console/clear_console.h"
#include "console/dialogue.h"

namespace {

// Discards the output, keeping only what the checks need.
class TailBuffer : public std::streambuf {
 public:
  char last() const { return last_; }
  std::size_t size() const { return size_; }

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      last_ = traits_type::to_char_type(c);
      ++size_;
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (n > 0) {
      last_ = s[n - 1];
      size_ += static_cast<std::size_t>(n);
    }
    return n;
  }

 private:
  char last_ = 0;
  std::size_t size_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  TailBuffer tail;
  std::ostream out(&tail);
  if (rfcalc::RunDialogue(in, out, rfcalc::KeepConsole) !=
      rfcalc::DialogueEnd::kFinished)
    std::abort();
  // The menu is always shown, and every line is finished.
  if (tail.size() == 0 || tail.last() != '\n') std::abort();
  if (!out) std::abort();
  return 0;
}
