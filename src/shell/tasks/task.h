#pragma once

#include <optional>

#include "core/geometry/point.h"
#include "shell/id.h"

namespace morvo {

// Cuts a task's time line into phases. A step function asks for them in order, and acts in the one that answers true.
class TaskFrameChecker {
public:
    // Set up before each step of the task whose frame this is.
    void Init(const int& taskFrame);
    // Whether the task is within the next `length` frames.
    bool Check(int length) { return End(length) && (length == 0 || Frame < length); }
    // Whether it has reached them. For both, a length of 0 means exactly their first frame.
    bool End(int length);
    // Whether the task's time line, as it stands now, has passed all the phases so far.
    bool IsFinished() const { return liveFrame_ && *liveFrame_ >= Length; }
    operator int() const { return Frame; }

    int Frame = 0;   // within the phase that was asked for last
    int Length = 0;  // of the phases so far

private:
    int taskFrame_ = 0;               // when the step began
    const int* liveFrame_ = nullptr;  // which the step may rewrite
};

// One link in a chain of work that advances once a frame. Its child chains run side by side, before it.
class Task : public ISerializable {
public:
    // How the task wants to be drawn.
    struct PaintInfo : ISerializable {
        PaintInfo() : PaintInfo(false) {}
        explicit PaintInfo(bool autoReset) : AutoReset(autoReset) {}
        // Keeps Args.
        void Reset();
        void SetSeb(int seb, int frame);
        PaintInfo& SetArgs(Array<int> args);
        void Serialize(OutputStream& stream) const override;
        void Deserialize(InputStream& stream) override;

        PointF Pos{0, 0};
        int Seb = -1;
        int Frame = -1;
        int Dir = -1;
        int State = -1;
        Array<int> Args;
        bool AutoReset;  // before each step
    };

    // A free object for the step function. One that is also an ISerializable is stored with the task; its type must be
    // listed for reflection as implementing Option.
    struct Option {
        virtual ~Option() = default;
    };

    explicit Task(morvo::Id id = morvo::Id::Empty, Array<int> ints = {}, Array<std::int64_t> longs = {},
                  Array<float> floats = {}, Array<String> strs = {}, Ref<Option> option = nullptr);
    ~Task() override;

    int& operator[](int index) { return I[index]; }
    int GetLength() const { return I.Size(); }
    bool IsEmpty() const { return Id == morvo::Id::NONE; }
    String ToString() const { return Concat(u"[", Id.ToString(), u",Frame=", Frame, u"] "); }

    // With all that follows it, and all children.
    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;

    morvo::Id Id;    // Id::Empty once its own work is done
    int Frame = -1;  // 0 in the first step; the step function may set it
    int Count = -1;  // the same, but never set back
    Array<int> I;
    Array<std::int64_t> L;
    Array<float> F;
    Array<String> S;
    Ref<Option> Opt;
    Ref<Task> Next;
    Array<Ref<Task>> Childs;
    std::optional<PaintInfo> Paint;
    TaskFrameChecker FrameChecker;

private:
    void WriteOwnValues(OutputStream& stream) const;
    void ReadOwnValues(InputStream& stream);
    void WriteChildsAndPaint(OutputStream& stream) const;
    void ReadChildsAndPaint(InputStream& stream);
};

}  // namespace morvo
