// What the dialogue does when its streams fail or end: it stops at once, says
// which stream failed, and reads nothing after its output is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include "console/clear_console.h"
#include "console/dialogue.h"
#include "transcript.h"

namespace rfcalc {
namespace {

// Output that takes `room` bytes and then fails every write, as a full disk.
// It is buffered as a file's stream is: bytes reach the device, and a failure
// shows, only when the stream flushes or its buffer fills.
class FullDevice : public std::streambuf {
 public:
  explicit FullDevice(std::size_t room) : room_(room) { Reset(); }
  bool failed() const { return failed_; }
  const std::string& written() const { return written_; }

 protected:
  int_type overflow(int_type c) override {
    if (!WriteOut()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return 0;
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override { return WriteOut() ? 0 : -1; }

 private:
  void Reset() { setp(buffer_, buffer_ + sizeof buffer_); }
  bool WriteOut() {
    const auto pending = static_cast<std::size_t>(pptr() - pbase());
    const std::size_t taken = std::min(pending, room_ - written_.size());
    written_.append(pbase(), taken);
    Reset();
    if (taken < pending) failed_ = true;
    return taken == pending;
  }

  std::size_t room_;
  std::string written_;
  bool failed_ = false;
  char buffer_[4096];
};

// Input handed out a byte at a time, as from a pipe. It can fail with a read
// error at byte `error_at`, come to an end that a later read goes past (as a
// terminal's Ctrl-D does) at byte `end_at`, and it notes any read made after
// the output has failed or after its own error.
class TypedInput : public std::streambuf {
 public:
  TypedInput(std::string text, const FullDevice* device = nullptr)
      : text_(std::move(text)), device_(device) {}
  std::size_t error_at = std::string::npos;
  std::size_t end_at = std::string::npos;
  bool read_too_late = false;

 protected:
  int_type underflow() override {
    if ((device_ && device_->failed()) || errored_) read_too_late = true;
    if (at_ == error_at) {
      errored_ = true;
      throw std::ios_base::failure("the device failed");
    }
    if (at_ == end_at) {
      end_at = std::string::npos;
      return traits_type::eof();
    }
    if (at_ >= text_.size()) return traits_type::eof();
    byte_ = text_[at_++];
    setg(&byte_, &byte_, &byte_ + 1);
    return traits_type::to_int_type(byte_);
  }

 private:
  std::string text_;
  const FullDevice* device_;
  std::size_t at_ = 0;
  char byte_ = 0;
  bool errored_ = false;
};

// A line whose flush fails is seen before the next read, which would flush it
// through the tie only after the dialogue had looked at the stream.
TEST(StreamFailureTest, FailedWriteStopsBeforeTheNextRead) {
  const std::string whole = Session(kEveryScreen, kEveryScreenNotCodes);
  for (std::size_t room = 0; room <= whole.size(); ++room) {
    FullDevice device(room);
    std::ostream out(&device);
    TypedInput typed(kEveryScreen, &device);
    std::istream in(&typed);
    in.tie(&out);  // as std::cin is tied to std::cout
    const DialogueEnd end = RunDialogue(in, out, KeepConsole);
    ASSERT_EQ(end, room < whole.size() ? DialogueEnd::kWriteFailed
                                       : DialogueEnd::kFinished)
        << room;
    ASSERT_EQ(device.written(), whole.substr(0, room));
    ASSERT_FALSE(typed.read_too_late) << "read after failing at " << room;
  }
}

// A read error at any byte that the dialogue reads ends it; the last byte,
// the line break after "q", is the last it reads.
TEST(StreamFailureTest, ReadErrorEndsTheDialogue) {
  const std::string whole = Session(kEveryScreen, kEveryScreenNotCodes);
  for (std::size_t at = 0; at < kEveryScreen.size(); ++at) {
    TypedInput typed(kEveryScreen);
    typed.error_at = at;
    std::istream in(&typed);
    std::ostringstream out;
    ASSERT_EQ(RunDialogue(in, out, KeepConsole), DialogueEnd::kReadFailed)
        << at;
    const std::string text = out.str();
    ASSERT_EQ(whole.compare(0, text.size(), text), 0) << at;
    ASSERT_EQ(text.back(), '\n') << at;
    ASSERT_FALSE(typed.read_too_late) << at;
  }
  // At the menu, and at the second value of screen 1.
  for (const auto& [typed_before, shown] :
       {std::pair<std::string, std::string>{"", kMenu},
        {"1 7.1 ", Session("1 7.1")}}) {
    TypedInput typed(typed_before + "1 7.1 1 q");
    typed.error_at = typed_before.size();
    std::istream in(&typed);
    std::ostringstream out;
    EXPECT_EQ(RunDialogue(in, out, KeepConsole), DialogueEnd::kReadFailed);
    EXPECT_EQ(out.str(), shown) << typed_before;
  }
}

// One end of the input at any prompt ends the program, as at the end of a
// pipe, even where the input would go on after it (a terminal after Ctrl-D).
TEST(StreamFailureTest, OneEndOfInputEndsAtAnyPrompt) {
  static const char* const kTypedBefore[] = {
      "", "1\n", "1 7.1\n", "2 450\n", "3 50 ", "7 30\n", "6 15 ", "1 7.1 x",
  };
  for (const std::string before : kTypedBefore) {
    TypedInput typed(before + "1 7.1 1 2 450 2 q");
    typed.end_at = before.size();
    std::istream in(&typed);
    std::ostringstream out;
    EXPECT_EQ(RunDialogue(in, out, KeepConsole), DialogueEnd::kFinished)
        << before;
    EXPECT_EQ(out.str(), Session(before)) << before;
  }
}

}  // namespace
}  // namespace rfcalc
