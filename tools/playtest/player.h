#pragma once

#include <functional>
#include <string>

#include "playtest/playtest.h"

namespace quendrast {
class GameForm;
class SubForm;
}  // namespace quendrast

namespace quendrast::playtest {

// Plays the main road of the game: it makes one programme after another and takes every offer as it comes. It reads
// the game's state to decide, but acts only by keys.
class Player {
public:
    explicit Player(Playtest& test) : test_(test) {}

    // Both go from the title screen to the first frame of the game, in the first slot.
    void StartNewGame();
    void ContinueGame();

    // Fails when the goal is not reached within about a year of the game.
    void PlayUntil(const std::string& goal, const std::function<bool()>& reached);

    // The date is as the calendar shows it. Fails when time stands still.
    void PlayTo(int year, int month);

private:
    void Press(int key);
    // Presses `key` until the cursor is on `wanted`, and then the select key.
    void Choose(const int& cursor, int wanted, int key);
    void OpenSaveBoxes();

    void Act();
    void ActInWindow(SubForm& window);
    void ActInOffice(GameForm& screen);
    void ActInShoot(GameForm& screen);
    void ArrangeSet(GameForm& screen);
    void PlacePiece(GameForm& screen);

    Playtest& test_;
};

}  // namespace quendrast::playtest
