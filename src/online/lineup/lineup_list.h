#pragma once

#include "online/lineup/lineup_data.h"

// The lineup's list file, and the copy of it that the editor keeps in the project.
namespace morvo::lineup_list {

inline constexpr const char16_t* LIST_FILE = u"list.bin";
inline constexpr const char16_t* STAMP_FILE = u"update.txt";

// One row for each application, with its entries by language. Throws for a list that is damaged anywhere.
Array<Array<LineupData>> Parse(const Bytes& list);

// In the editor, these copy what the server has into the folder of the setting "editor.lineup_folder", if it exists.
void MirrorList(const Bytes& list, const Bytes& stamp);
void MirrorImages(const Bytes& list);

}  // namespace morvo::lineup_list
