// The floor for rfcalc's speed: writes the bytes of a file to standard output
// with one write(2) per line and does nothing else. rfcalc flushes every line
// it prints, so on the same output it cannot do fewer system calls than this.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: line_writer FILE\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(file), {});
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    if (write(STDOUT_FILENO, text.data() + start, end - start) < 0) return 1;
    start = end;
  }
  return 0;
}
