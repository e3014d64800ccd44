#pragma once

#include <unistd.h>

namespace morvo::desktop {

// Closes the result of an `open`, which may have failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number_(number) {}
    ~FileDescriptor() {
        if (*this) close(number_);
    }

    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return number_ >= 0; }
    int Get() const { return number_; }

private:
    int number_;
};

}  // namespace morvo::desktop
