// SPDX-License-Identifier: MIT
// The input files of both programs, the dictionary and the document, read as
// the bytes they hold, and the reading that every source of bytes shares, so
// that read errors can be tried on any source.
#ifndef SPELLCORE_INPUT_INPUT_FILE_H
#define SPELLCORE_INPUT_INPUT_FILE_H

#include <cstddef>
#include <cstdio>
#include <string>

// A source of bytes that reports a read error as such, never as its end.
class ByteSource {
 public:
  ByteSource() = default;
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;
  virtual ~ByteSource() = default;

  // Copies up to count bytes, the next ones, to to and returns how many. Fewer
  // than count only at the end or at a read error; after either, every further
  // call returns 0. The bytes returned before an error are good.
  virtual std::size_t read(char* to, std::size_t count) = 0;

  // True once a read has failed: the bytes returned so far are all there are,
  // but they are not the whole source.
  virtual bool failed() const = 0;
};

// Opens the named file for reading, exactly as named, in binary mode: every
// platform then reads the same bytes from the same file, with no byte taken
// as an end of the text (as 0x1A is in a text-mode read on some systems) and
// no line end changed. Returns null when the file cannot be opened; errno
// then says why, ENOMEM when the C library found no memory for the file's
// structure. The one place where the programs open a file to read it.
std::FILE* openInputFile(const std::string& name);

// A file opened with openInputFile, closed when this is destroyed.
class InputFile final : public ByteSource {
 public:
  explicit InputFile(const std::string& name) : file_(openInputFile(name)) {}
  ~InputFile() override { close(); }

  bool isOpen() const { return file_ != nullptr; }
  std::size_t read(char* to, std::size_t count) override;
  bool failed() const override { return failed_; }
  // Closes the file at once; reads then return 0.
  void close();

 private:
  std::FILE* file_;
  bool ended_ = false;
  bool failed_ = false;
};

#endif  // SPELLCORE_INPUT_INPUT_FILE_H
