#pragma once

#include "game/base.h"

namespace quendrast {

// One exchange with the support server, as a list of requests. Run() works on a thread of its own; after a failure
// it goes on from the request that failed.
class SupportTransfer {
public:
    static constexpr int CHUNK_SIZE = 50 * 1024;
    static constexpr int MAX_DOWNLOAD_SIZE = 16 * 1024 * 1024;

    virtual ~SupportTransfer() = default;

    // Throws on a failure.
    void Run();
    // In per cent; any thread.
    int GetProgress() const { return DivOrZero(done_ * 100, taskMax_.load()); }

protected:
    static String GetBaseUrl();
    static int CountChunks(int size) { return (size + CHUNK_SIZE - 1) / CHUNK_SIZE; }
    static int GetChunkSize(int size, int chunk) { return std::min(CHUNK_SIZE, size - chunk * CHUNK_SIZE); }

private:
    // Returns the number of requests.
    virtual int MakeTasks() = 0;
    virtual void RunTask(int index) = 0;

    bool planned_ = false;
    std::atomic<int> taskMax_ = 0;
    std::atomic<int> done_ = 0;
};

// Sends a report, and then a save package of a SavePackage kind.
class SupportUpload : public SupportTransfer {
public:
    SupportUpload(int kind, String date);

private:
    int MakeTasks() override;
    void RunTask(int index) override;
    void Send(const String& file, int index, const Bytes& body) const;

    int kind_;
    String date_;
    String report_;
    Bytes package_;
};

// Fetches what the support desk has left under an inquiry code.
class SupportDownload : public SupportTransfer {
public:
    explicit SupportDownload(const String& code);

    // Empty when the server has nothing under that code.
    const Bytes& GetReceived() const { return recv_; }

private:
    int MakeTasks() override;
    void RunTask(int index) override;
    Bytes Fetch(const String& query) const;

    String url_;
    int size_ = 0;
    Bytes recv_;
};

}  // namespace quendrast
