// Exceptions and formatted text.
#pragma once

#include <exception>
#include <string>

// Text formatted as by printf.
std::string Format(const char* Fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

class Exception : public std::exception {
public:
  explicit Exception(std::string Msg) : FMessage(std::move(Msg)) {}

  template <class... Args>
  static Exception CreateFmt(const char* Fmt, Args... args) {
    return Exception(Format(Fmt, args...));
  }

  const std::string& Message() const { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

private:
  std::string FMessage;
};

// The text an error report shows: the message, with a full stop added when its
// last character sorts after ".".
std::string ReportText(const std::string& Message);
