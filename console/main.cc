#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "console/clear_console.h"
#include "console/command_line.h"
#include "console/dialogue.h"

namespace {

// Writes the answer to --help or --version, or runs the dialogue, on the
// standard streams.
rfcalc::DialogueEnd Answer(rfcalc::Request request) {
  if (request == rfcalc::Request::kDialogue) {
    return rfcalc::RunDialogue(std::cin, std::cout,
                               rfcalc::StandardOutputClearing());
  }
  if (request == rfcalc::Request::kHelp) rfcalc::WriteHelp(std::cout);
  if (request == rfcalc::Request::kVersion) rfcalc::WriteVersion(std::cout);
  return std::cout.flush() ? rfcalc::DialogueEnd::kFinished
                           : rfcalc::DialogueEnd::kWriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const char* wrong = nullptr;
  const rfcalc::Request request = rfcalc::ParseArguments(argc, argv, &wrong);
  if (request == rfcalc::Request::kUsageError ||
      request == rfcalc::Request::kExtraOperand) {
    rfcalc::WriteUsageError(std::cerr, request, wrong);
    return 2;
  }
  // The dialogue is the only user of the standard streams; its own buffers
  // spare a library call per character. Every line is still flushed.
  std::ios::sync_with_stdio(false);
  rfcalc::DialogueEnd end = Answer(request);
  // A C++ library that reads through the C library's stdin (libc++) shows a
  // read error to the stream as the end of the input: ask stdin itself.
  if (end == rfcalc::DialogueEnd::kFinished && std::ferror(stdin))
    end = rfcalc::DialogueEnd::kReadFailed;
  // Some write errors show only when the file is closed (network file
  // systems, quotas): close standard output and report them, as GNU tools do.
  if (end == rfcalc::DialogueEnd::kFinished && std::fclose(stdout) != 0)
    end = rfcalc::DialogueEnd::kWriteFailed;
  if (end == rfcalc::DialogueEnd::kFinished) return 0;
  const int reason = errno;  // left by the failed read, write or close
  std::cerr << "rfcalc: "
            << (end == rfcalc::DialogueEnd::kWriteFailed ? "write" : "read")
            << " error: " << std::strerror(reason) << '\n';
  return 1;
}
