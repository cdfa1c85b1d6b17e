/*
 * Builds the one shared list of program keys and each new program's starting values from a single
 * table of key and initial-value pairs, so value i always belongs to key i. ProgramKeys builds the
 * list on its first call, and every TProgram refers to it. A category writes its own name into
 * each program it hands out or takes in.
 */
#include "model/kategorija.h"


#include <array>

namespace {

// One table row: a key's name and the value a new program starts with under that key.
struct KeyWithInitial {
    const char* Key;
    const char* Initial;
};

// The system flags and the install marks start as a plain "no"; the licence
// flags start empty, which reads as off all the same.
constexpr std::array<KeyWithInitial, 19> kKeys{{{"group", ""},
                                                {"category", ""},
                                                {"title", ""},
                                                {"vendor", ""},
                                                {"url", ""},
                                                {"description", ""},
                                                {"price", ""},
                                                {"win9x", "no"},
                                                {"winMe", "no"},
                                                {"winNt", "no"},
                                                {"win2k", "no"},
                                                {"winXp", "no"},
                                                {"demo", ""},
                                                {"shareware", ""},
                                                {"freeware", ""},
                                                {"ostalo", ""},
                                                {"install", "no"},
                                                {"uninstall", "no"},
                                                {"path", ""}}};

}  // namespace

// The lambda runs once, on the first call, and C++ runs that initialisation once even if two
// threads race; every later call returns the same list.
const TStringList& ProgramKeys() {
    static const TStringList keys = [] {
        TStringList list;
        for (const KeyWithInitial& key : kKeys) list.Add(key.Key);
        return list;
    }();
    return keys;
}

// Keys binds to the static list, which outlives every program. Values are added in the table's
// order, so a new program has all 19 values, each at its key's position.
TProgram::TProgram() : Keys(ProgramKeys()) {
    for (const KeyWithInitial& key : kKeys) ValueList.Add(key.Initial);
}

// The name is written on every fetch, not only on add, so a program read after the category's
// SetName reports the new name. A null from the list is passed back untouched.
TProgram* TCategory::Programs(int index) {
    TProgram* program = ProgramList.Items(index);
    if (program != nullptr) program->SetCategory(NameText);
    return program;
}

// The reference is taken before the move, since afterwards program is empty; the object itself
// lives on, owned by the list.
TProgram& TCategory::AddNewProgram() {
    auto program = std::make_unique<TProgram>();
    TProgram& added = *program;
    AddProgram(std::move(program));
    return added;
}

// The category is set before Add, because once the pointer is moved into the list, program is
// null.
void TCategory::AddProgram(std::unique_ptr<TProgram> program) {
    program->SetCategory(NameText);
    ProgramList.Add(std::move(program));
}
