#pragma once

#include <array>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

namespace quendrast::playtest {

// An output stream to a file or a descriptor whose failed write throws, saying what it could not write and why, where
// a plain stream would fall silent and drop the rest without a word.
class CheckedOutput : public std::ostream {
public:
    // Writes to a descriptor that stays open afterwards, called `name` in a failure.
    CheckedOutput(int descriptor, const std::string& name);
    // Makes the file, or empties it.
    explicit CheckedOutput(const std::filesystem::path& file);
    ~CheckedOutput() override;
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Writes what is left and closes the file: only this says whether the end of it was written.
    void Close();

private:
    class Buffer : public std::streambuf {
    public:
        Buffer(int descriptor, bool owned, std::string failure);
        ~Buffer() override;
        Buffer(const Buffer&) = delete;
        Buffer& operator=(const Buffer&) = delete;

        void Close();

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        void WriteOut();

        int descriptor_;
        bool owned_;
        std::string failure_;  // the start of the failure's message
        std::array<char, 4096> bytes_{};
    };

    Buffer buffer_;
};

}  // namespace quendrast::playtest
