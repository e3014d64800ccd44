#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "core/base.h"
#include "host/bitmap.h"

namespace morvo {

// One picture file on its way to pixels: the file until it is decoded, then its pixels until they are taken.
class PendingPicture {
public:
    explicit PendingPicture(Bytes file) : file_(std::move(file)) {}
    PendingPicture(const PendingPicture&) = delete;
    PendingPicture& operator=(const PendingPicture&) = delete;
    ~PendingPicture();

private:
    friend class PictureDecoder;
    enum class States { Queued, Decoding, Decoded, Taken };

    std::mutex lock_;
    std::condition_variable decoded_;
    States state_ = States::Queued;
    Bytes file_;
    std::optional<host::Bitmap> pixels_;
};

// Decodes picture files into pixels on a worker thread of its own, in the order in which they were queued, so that
// whoever needs the pixels later finds them ready. Any thread may queue and take. The worker stays only so far ahead
// of the takers: pixels that wait in memory for long would keep the heap large after they are gone.
class PictureDecoder {
public:
    static std::shared_ptr<PendingPicture> Queue(Bytes file);
    // The pixels, nothing for a file that is no picture. Waits for a picture that the worker is decoding, and decodes
    // one that it has not begun on the calling thread. A picture gives its pixels once.
    static std::optional<host::Bitmap> Take(PendingPicture& picture);
    // Whether Take would give the pixels without a wait.
    static bool IsDecoded(PendingPicture& picture);

private:
    static void RunWorker();
    static void DecodeQueued(PendingPicture& picture);
};

}  // namespace morvo
