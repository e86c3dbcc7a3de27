// A folder of its own under the system's temporary folder for the files of a
// test, removed with everything in it when the test ends.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

class TTempFolder {
public:
  TTempFolder() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    static int made = 0;
    FPath = std::string(base) + "hushvale-test-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++made);
    CreateDirectoryA(FPath.c_str(), nullptr);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  ~TTempFolder() {
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((FPath + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = File(found.cFileName);
        DeleteFileA(name.c_str());
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
    RemoveDirectoryA(FPath.c_str());
  }

  const std::string& Path() const { return FPath; }
  std::string File(const std::string& Name) const { return FPath + "\\" + Name; }

private:
  std::string FPath;
};

// Keeps a file open for reading with writing denied to everyone else, as
// another program may; a read-only attribute would not stop a test that runs
// with the rights of the system's administrator.
class TWriteLock {
public:
  explicit TWriteLock(const std::string& Name)
      : FHandle(CreateFileA(Name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  TWriteLock(const TWriteLock&) = delete;
  TWriteLock& operator=(const TWriteLock&) = delete;
  ~TWriteLock() {
    if (FHandle != INVALID_HANDLE_VALUE) CloseHandle(FHandle);
  }
  bool Held() const { return FHandle != INVALID_HANDLE_VALUE; }

private:
  HANDLE FHandle;
};

inline bool FileExists(const std::string& Name) {
  return GetFileAttributesA(Name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline std::string FileBytes(const std::string& Name) {
  std::string bytes;
  if (FILE* file = std::fopen(Name.c_str(), "rb")) {
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    std::fclose(file);
  }
  return bytes;
}

inline void WriteFileBytes(const std::string& Name, const std::string& Bytes) {
  if (FILE* file = std::fopen(Name.c_str(), "wb")) {
    std::fwrite(Bytes.data(), 1, Bytes.size(), file);
    std::fclose(file);
  }
}
