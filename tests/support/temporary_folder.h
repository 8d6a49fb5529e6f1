// A new, empty folder that is removed with the object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TemporaryFolder {
 public:
  TemporaryFolder() : path_((std::filesystem::temp_directory_path() / "varnelo-XXXXXX").string()) {
    // `mkdtemp` replaces the X's inside `path_` itself, so the member holds the real name
    // afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  // A copy would remove the same folder a second time, while the other object still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code doesn't throw for a file system error, which would end the
    // program in a destructor.
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& content) const { std::ofstream(PathOf(name)) << content; }
  std::string Read(const std::string& name) const {
    std::ostringstream content;
    // A file that cannot be opened reads as an empty string.
    content << std::ifstream(PathOf(name)).rdbuf();
    return content.str();
  }

 private:
  std::string path_;
};
