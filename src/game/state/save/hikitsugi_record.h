#pragma once

#include <optional>

#include "game/base.h"
#include "game/state/fwd.h"

namespace quendrast {

// What a finished game hands down to later ones. It is kept in the system save until the next ending replaces it.
struct HikitsugiRecord {
    // What is kept of one record of a table.
    struct Entry {
        Array<int> head = {};  // its id, then single values
        Array<Array<int>> numbers = {};
        Array<Array<bool>> marks = {};
        std::optional<String> name = {};  // of a staff member's knowledge
    };
    using Block = Array<Entry>;

    // The rows of a staff member's numbers.
    enum StaffNumbers { STATUS, TRAINING_STATUS, JOB_LEVELS, JOB_BONUS, STATUS_BONUS, REGULAR_BONUS, STAFF_NUMBERS };

    static HikitsugiRecord Capture(const AppData& game);
    static HikitsugiRecord FromBytes(const Bytes& bytes);
    Bytes ToBytes() const;

    // In their stored order.
    Block genres;      // {id, level, count}
    Block themes;      // {id, level, count}; marks: the genres seen with it
    Block sets;        // {id}; marks: the themes seen with it
    Block staff;       // {id, promise, salary, job}; numbers: see StaffNumbers
    Block talentJobs;  // {id}; marks: the genres and the themes that it was seen in
    Block talents;     // {id}; numbers: the status gained
    Array<int> fans;
    Block items;        // {id, stock}
    Block locations;    // {id, progress}
    Block requests;     // {id}
    Block artLevels;    // {id, level}
    Block investments;  // {ToushiCtrl::TYPE_*, level}
    Block agencies;     // {id, level, experience}
    // {id}; numbers: the sets that it was seen on. Records of older versions end before this block.
    std::optional<Block> artCombinations;
};

}  // namespace quendrast
