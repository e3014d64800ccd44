#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace quendrast {
class GameForm;
class SubForm;
}  // namespace quendrast

namespace quendrast::playtest {

// The text of the message window on top of the game, as one line, while it waits for an answer; none otherwise.
std::optional<std::string> FindOpenMessage();

// Plays the game: it makes one programme after another and, over months, sees to the staff and the station. It reads
// the game's state to decide, but acts only by keys.
class Player {
public:
    explicit Player(Playtest& test) : test_(test) {}

    // Both go from the title screen to the first frame of the game, in the first slot that will do. A message that
    // the start leaves open before the title, a game that the title finds damaged or one that it cannot load ends
    // them at once, naming it.
    void StartNewGame();
    void ContinueGame();

    // Fails when the goal is not reached within about a year of the game.
    void PlayUntil(const std::string& goal, const std::function<bool()>& reached);

    // The date is as the calendar shows it.
    void PlayTo(int year, int month);
    // Lets the days go by, answering only what asks for an answer, and leaving every window that can be left.
    void IdleTo(int year, int month);

    // It fails when nothing has moved on for this many frames: not the date, the stack of screens, the windows'
    // phases, the programme in production, the money or the research points.
    static constexpr int PATIENCE_FRAMES = 5000;

private:
    void Press(int key);
    // Presses `key` until the cursor is on `wanted`, and then the select key.
    void Choose(const int& cursor, int wanted, int key);
    void OpenSaveBoxes();

    void Act();
    // Fails, with a picture of the screen where there is one, when the game has stood still too long.
    void CheckAdvancing();
    void ActInWindow(SubForm& window);
    void ActInOffice(GameForm& screen);
    void ActInShoot(GameForm& screen);
    void ArrangeSet(GameForm& screen);
    void PlacePiece(GameForm& screen);

    // ---- Running the station, which only PlayTo does ----

    // One visit to an entry of the menu.
    struct Errand {
        int category;
        int entry;
        int decisions;  // presses of select, before it goes back
    };

    void PlanErrands();
    void FindInMenu(SubForm& menu);
    void RunErrand(SubForm& window);
    void FillInPlan(SubForm& plan);
    void PickSet(SubForm& grid);
    // Wanders through a paged list until the cursor is on `id`, and takes it.
    void Seek(SubForm& list, int id);
    // Moves the cursor a little on first meeting a window, so that choices vary. False once it has settled.
    bool LookAround(SubForm& window);

    // ---- Careers, goods and letters ----

    void PlaceInSlot(SubForm& list);
    void LevelUp(SubForm& pages);
    // Turns the staff pages to `person`, and takes them.
    void TakePerson(SubForm& pages, int person);
    void Shop(SubForm& grid);
    void UseItem(SubForm& pages);
    void ChangeJob(SubForm& list);
    void ReadLetters(SubForm& list);
    void AnswerLetter(SubForm& pages);

    Playtest& test_;
    bool managing_ = false;
    bool idle_ = false;
    std::deque<Errand> errands_;
    std::optional<Errand> errand_;  // under way
    std::weak_ptr<SubForm> lookedAt_;
    int movesLeft_ = 0;
    int topicsChosen_ = 0;
    int proposals_ = 0;
    bool resting_ = false;   // the plan could not be paid for; it waits for the next month
    bool answered_ = false;  // a letter has been taken up this month
    int request_ = -1;       // the letter that the programme being planned answers

    std::vector<long long> lastState_;
    int lastAdvance_ = 0;  // the frame at which lastState_ was new
};

}  // namespace quendrast::playtest
