#pragma once
// An error that ends the program: a required file is missing, or another copy is running.
// It unwinds to the program's entry, which shows the message and exits.

#include <stdexcept>
#include <string>

class FatalError : public std::runtime_error {
  public:
    explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

// A text file every installation has (BaseDir + relPath), whole; its absence ends the program.
std::string RequiredDataText(const std::string& relPath);
