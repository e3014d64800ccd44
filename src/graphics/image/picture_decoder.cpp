#include "graphics/image/picture_decoder.h"

#include <atomic>
#include <deque>

#include "core/jthread.h"
#include "host/host.h"
#include "host/image_codec.h"

namespace morvo {
namespace {

// The bytes of decoded pixels that may wait for their takers before the worker waits too, how long it naps then, and
// after how long it leaves the rest of its queue to the takers, who decode what they find undecoded themselves.
constexpr std::int64_t WAITING_PIXEL_BYTES = 1 << 20;
constexpr int WAIT_FOR_TAKERS_MS = 5;
constexpr int GIVE_UP_WAITING_MS = 2000;

std::atomic<std::int64_t> waitingBytes = 0;

std::int64_t BytesOf(const std::optional<host::Bitmap>& pixels) {
    return pixels ? static_cast<std::int64_t>(pixels->pixels.size() * sizeof(host::Pixel)) : 0;
}

// The worker runs while there is something to decode, and the next picture after that starts a new one.
class DecodeQueue {
public:
    static DecodeQueue& GetInstance() {
        static DecodeQueue instance;
        return instance;
    }

    void Add(std::shared_ptr<PendingPicture> picture, const std::function<void()>& startWorker) {
        const std::lock_guard guard(lock_);
        pictures_.push_back(std::move(picture));
        if (!std::exchange(working_, true)) startWorker();
    }

    // Null once the queue is empty or the process ends, and the worker that asked then stops. What it leaves is
    // decoded by whoever takes it.
    std::shared_ptr<PendingPicture> Next() {
        const std::lock_guard guard(lock_);
        if (pictures_.empty() || JThread::IsAborted()) {
            pictures_.clear();
            working_ = false;
            return nullptr;
        }
        std::shared_ptr<PendingPicture> picture = std::move(pictures_.front());
        pictures_.pop_front();
        return picture;
    }

    // The worker that asked stops, and the next picture starts a new one.
    void Leave() {
        const std::lock_guard guard(lock_);
        working_ = false;
    }

private:
    std::mutex lock_;
    std::deque<std::shared_ptr<PendingPicture>> pictures_;
    bool working_ = false;
};

std::optional<host::Bitmap> Decode(const Bytes& file) { return host::Get().GetImageCodec().Decode(file); }

}  // namespace

PendingPicture::~PendingPicture() { waitingBytes -= BytesOf(pixels_); }

std::shared_ptr<PendingPicture> PictureDecoder::Queue(Bytes file) {
    auto picture = std::make_shared<PendingPicture>(std::move(file));
    DecodeQueue::GetInstance().Add(picture, [] { JThread(&PictureDecoder::RunWorker).Start(); });
    return picture;
}

std::optional<host::Bitmap> PictureDecoder::Take(PendingPicture& picture) {
    using States = PendingPicture::States;
    std::unique_lock guard(picture.lock_);
    if (picture.state_ == States::Queued) {
        picture.state_ = States::Taken;
        const Bytes file = std::move(picture.file_);
        guard.unlock();
        return Decode(file);
    }
    picture.decoded_.wait(guard, [&] { return picture.state_ != States::Decoding; });
    picture.state_ = States::Taken;
    waitingBytes -= BytesOf(picture.pixels_);
    return std::exchange(picture.pixels_, std::nullopt);
}

bool PictureDecoder::IsDecoded(PendingPicture& picture) {
    const std::lock_guard guard(picture.lock_);
    return picture.state_ == PendingPicture::States::Decoded;
}

void PictureDecoder::RunWorker() {
    DecodeQueue& queue = DecodeQueue::GetInstance();
    while (const std::shared_ptr<PendingPicture> picture = queue.Next()) {
        for (int waited = 0; waitingBytes > WAITING_PIXEL_BYTES; waited += WAIT_FOR_TAKERS_MS) {
            if (waited >= GIVE_UP_WAITING_MS) return queue.Leave();
            JThread::Sleep(WAIT_FOR_TAKERS_MS);
        }
        DecodeQueued(*picture);
    }
}

void PictureDecoder::DecodeQueued(PendingPicture& picture) {
    using States = PendingPicture::States;
    Bytes file;
    {
        const std::lock_guard guard(picture.lock_);
        if (picture.state_ != States::Queued) return;  // its taker came first and decoded it
        picture.state_ = States::Decoding;
        file = std::move(picture.file_);
    }
    std::optional<host::Bitmap> pixels = Decode(file);
    const std::lock_guard guard(picture.lock_);
    waitingBytes += BytesOf(pixels);
    picture.pixels_ = std::move(pixels);
    picture.state_ = States::Decoded;
    picture.decoded_.notify_all();
}

}  // namespace morvo
