/*
 * Works through GraphicsFont::taskList_ one text at a time, in a cycle of three updates. Draw
 * paints the first task on blue and notes in captureRect_ where it stands. The second update asks
 * for the screenshot; the third takes the task off the list and has Process hand the picture and
 * that rectangle to MarkerPicture and write the results. The form closes once the list is empty.
 */
#include "forms/screens/graphics_font_form.h"

#include "core/text/jstring.h"
#include "graphics/engine_util.h"
#include "graphics/image.h"
#include "graphics/scopes.h"
#include "host/files.h"
#include "host/host.h"
#include "shell/dialog.h"
#include "text/graphics_font/marker_picture.h"

namespace morvo {
namespace {

// The screenshot is written after the frame that asks for it.
constexpr int CAPTURE_FRAME = 2, PROCESS_FRAME = 3;
constexpr int TEXT_AT = 20, CAPTURE_AT = 10, MARGIN = 5;

String TempFile() { return host::Get().GetFiles().GetDataPath() + u"/gfont_temp.png"; }

// WideSize + 1 copies, each one pixel further right: a WideSize of 2 draws the text at 0, 1 and 2,
// which thickens it sideways.
void DrawWidened(Graphics& g, const GraphicsFont::Data& data, float dx, float dy, int color) {
    for (int i = 0; i <= data.WideSize; i++)
        g.DrawString(data.Text, TEXT_AT + i + dx, TEXT_AT + dy, Graphics::ANCHOR_DEFAULT, color);
}

// From `inner` to one pixel further out.
void DrawRing(Graphics& g, const GraphicsFont::Data& data, int inner, int color) {
    // Goes out in thirds of a pixel: an `inner` of 1 draws at 1.33, 1.67 and 2, in eight
    // directions each.
    for (int third = 1; third <= 3; third++) {
        const float reach = inner + third / 3.0f;
        for (const float dx : {-reach, 0.0f, reach}) {
            for (const float dy : {-reach, 0.0f, reach}) {
                // The ring lies around the text, not under it.
                if (dx != 0 || dy != 0) DrawWidened(g, data, dx, dy, color);
            }
        }
    }
}

}  // namespace

bool GraphicsFontForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel(u"", u"");
    return true;
}

void GraphicsFontForm::Draw(Graphics& g) {
    if (GraphicsFont::taskList_.IsEmpty()) return;
    const GraphicsFont::Data& data = *GraphicsFont::taskList_[0];
    const int outlines = data.OutlineColors.Size();
    g.FillRect(0, 0, GetScreenWidth(), GetScreenHeight(), Graphics::GetColorOfRGB(0, 0, 255));
    const FontScope font(g, data.FontSize);
    // Outermost first, since each later pass covers the middle of the one before; the red text
    // must come last.
    if (outlines >= 2) DrawRing(g, data, 1, Graphics::BLACK);
    if (outlines >= 1) DrawRing(g, data, 0, outlines == 1 ? Graphics::BLACK : Graphics::WHITE);
    DrawWidened(g, data, 0, 0, Graphics::GetColorOfRGB(255, 0, 0));
    // A text 100 wide with a WideSize of 2 gives a width of 123, from x 10 to 133, while the text
    // ends at 122.
    captureRect_ = {CAPTURE_AT, CAPTURE_AT, data.WideSize + g.StringWidth(data.Text) + 21,
                    g.GetFont().GetHeight() + 20};
}

bool GraphicsFontForm::Update() {
    Vector<Ref<GraphicsFont::Data>>& tasks = GraphicsFont::taskList_;
    if (tasks.IsEmpty()) return Pop();
    if (++frame_ == CAPTURE_FRAME) EngineUtil::CaptureScreenshot(TempFile());
    if (frame_ < PROCESS_FRAME) return true;

    frame_ = 0;
    // Holds the task beyond its removal from the list, as Process still needs it.
    const Ref<GraphicsFont::Data> data = tasks[0];
    tasks.RemoveElement(data);
    Process(*data);
    if (!tasks.IsEmpty()) return true;
    Dialog(Dialog::DIALOG_INFO, u"OK", u"グラフィックフォントを作成しました").Show();
    return Pop();
}

void GraphicsFontForm::Process(GraphicsFont::Data& data) const {
    host::Files& files = host::Get().GetFiles();
    const auto file = files.Read(TempFile()).value();
    files.RemoveFile(TempFile());
    MarkerPicture markers(*Image::Load(Bytes(file.begin(), file.end())), captureRect_ * GraphicsFont::TOOL_SCALE,
                          MARGIN * GraphicsFont::TOOL_SCALE);
    if (markers.IsEmpty()) return;
    markers.Smooth();
    data.image_ = markers.Convert(data);

    const String folder = outputFolder_ + GraphicsFont::GetFolder();
    files.CreateFolder(folder);
    files.Write(Concat(folder, u'/', data.File, u".png.bytes"), EngineUtil::EncodeToPNG(*data.image_->GetTexture2D()));
    files.Write(Concat(folder, u'/', data.File, u"_hash.txt"), StringEx::GetBytes(Concat(data.GetHashCode())));
}

}  // namespace morvo
