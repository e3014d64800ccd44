#include <benchmark/benchmark.h>

#include "support/host_test.h"
#include "text/language.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// Every label pays for this in every frame.
void MeasureLabel(benchmark::State& state) {
    const test::TestHost host;
    const Font font;
    const String label = u"お金が足りません";
    for (auto _ : state) benchmark::DoNotOptimize(font.StringWidth(label));
}
BENCHMARK(MeasureLabel);

void TranslateWithArguments(benchmark::State& state) {
    const test::TestHost host;
    for (auto _ : state) benchmark::DoNotOptimize(Language::LT(u"<0>年<1>月<2>週", u"3\t4\t1"));
}
BENCHMARK(TranslateWithArguments);

// A page of talk that has to shrink twice.
void LayOutTalkPage(benchmark::State& state) {
    const test::TestHost host;
    TextLayout layout;
    layout.SetSize(172, 40);
    for (auto _ : state) {
        layout.SetText(
            u"Good morning! Our <co=3366ff>first programme</co> goes on air next week, so let us pick a "
            u"genre and a theme that suit each other.");
    }
}
BENCHMARK(LayOutTalkPage);

}  // namespace
}  // namespace morvo
