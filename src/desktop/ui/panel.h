#pragma once

#include <functional>
#include <string>
#include <vector>

namespace morvo::desktop {

// The language that the game speaks as a panel opens, which the panel's words follow rather than the system's.
struct Speech {
    bool japanese = false;
    // The game's translation of a text written in Japanese; none leaves it as it is.
    std::function<std::u16string(const std::u16string&)> translate;

    // One of the panel's own words, written in Japanese: as the game translates it, with the words of a language pack
    // where one is in force and has them, or else in our own English.
    std::string Say(const std::u16string& japaneseWord, const std::string& english) const;
};

// A device window laid over the game, which takes all input until it closes. Texts are UTF-8; `japanese` sets them in
// the game's Japanese typeface.
class Panel {
public:
    Panel(std::string title, bool japanese) : title_(std::move(title)), japanese_(japanese) {}
    virtual ~Panel() = default;

    const std::string& GetTitle() const { return title_; }
    bool IsJapanese() const { return japanese_; }
    bool IsClosed() const { return closed_; }

    // Everything that it shows below its title.
    virtual std::vector<std::string> GetTexts() const = 0;
    virtual bool TakesText() const { return false; }

    // Runs its widgets inside the overlay's window.
    virtual void DrawBody() = 0;

    // Closes it without an answer.
    virtual void Cancel() { Close(); }
    // What the Escape key does.
    virtual void GoBack() { Cancel(); }

    // For scripts: presses a button or row, counted from 0, or enters a text and confirms it. False when the panel has
    // no such thing.
    virtual bool Choose(int index) = 0;
    virtual bool Enter(const std::u16string& /*text*/) { return false; }

protected:
    void Close() { closed_ = true; }

private:
    std::string title_;
    bool japanese_;
    bool closed_ = false;
};

}  // namespace morvo::desktop
