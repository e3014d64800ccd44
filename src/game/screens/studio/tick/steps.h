#pragma once

// The large steps of a tick. Those that return a bool answer true when they have ended the tick.

namespace quendrast {

class Bangumi;
class GameForm;

namespace studio {

// ---- triggers.cpp ----

// Starts and ends the hints of the ticker.
void UpdateGuidance();
// Runs the first event whose conditions have come true.
bool RunDueEvent();
// Finds the records and clears the goals whose conditions have come true.
void UnlockContent();
// Pays the year's wages, and ends the game in its last year.
bool CloseFiscalYear(GameForm& form, bool clockAdvanced);
void UpdateRecruitment(GameForm& form);

// ---- production.cpp ----

bool UpdateProduction(GameForm& form, int frameCount);
// One frame of a sponsor's presentation, during which the money and the extra time arrive.
void StepSponsorEffect(Bangumi& bangumi);
// The phase begins once the office has been free for a while, of which `waited` ticks count as past. -1 cancels.
void ReservePhase(Bangumi& bangumi, int phase, int waited = 0);

// ---- planning.cpp ----

bool UpdatePlanning(GameForm& form);
// One of the seated staff may say that they will do their best.
void CheerAtStartOfWork();

// ---- broadcast.cpp ----

bool UpdateBroadcasts(GameForm& form);

// ---- award_results.cpp ----

void BookAwardResults(GameForm& form);

}  // namespace studio
}  // namespace quendrast
