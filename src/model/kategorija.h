#pragma once

#include "toolkit/Bitmap.h"
#include "toolkit/OwnedList.h"
#include "toolkit/StringList.h"

#include <memory>
#include <string>
#include <string_view>

// The 19 keys of a program entry, in the order of their values in every entry and
// of their lines in every record of a category table. One list for the whole run.
const TStringList& ProgramKeys();

// One program on the disc: the values of one category-table record, by key
// position, and its picture. A record may carry fewer values than there are keys;
// reaching a missing one is a list-index error.
class TProgram {
public:
    TProgram();

    int KeyIndex(std::string_view key) const { return Keys.IndexOf(key); }

    // Loading replaces the whole list with a record's lines, taken by position.
    TStringList& Values() { return ValueList; }
    const TStringList& Values() const { return ValueList; }

    ::Bitmap& Bitmap() { return Picture; }
    const ::Bitmap& Bitmap() const { return Picture; }

    void SetGroup(std::string value) { SetText("group", std::move(value)); }
    const std::string& Category() const { return Text("category"); }
    void SetCategory(std::string value) { SetText("category", std::move(value)); }
    const std::string& Title() const { return Text("title"); }
    void SetTitle(std::string value) { SetText("title", std::move(value)); }
    const std::string& Vendor() const { return Text("vendor"); }
    void SetVendor(std::string value) { SetText("vendor", std::move(value)); }
    const std::string& Url() const { return Text("url"); }
    void SetUrl(std::string value) { SetText("url", std::move(value)); }
    const std::string& Description() const { return Text("description"); }
    void SetDescription(std::string value) { SetText("description", std::move(value)); }
    const std::string& Price() const { return Text("price"); }
    void SetPrice(std::string value) { SetText("price", std::move(value)); }
    const std::string& Path() const { return Text("path"); }
    void SetPath(std::string value) { SetText("path", std::move(value)); }

    bool Win9x() const { return Flag("win9x"); }
    void SetWin9x(bool on) { SetFlag("win9x", on); }
    bool WinMe() const { return Flag("winMe"); }
    void SetWinMe(bool on) { SetFlag("winMe", on); }
    bool WinNt() const { return Flag("winNt"); }
    void SetWinNt(bool on) { SetFlag("winNt", on); }
    bool Win2k() const { return Flag("win2k"); }
    void SetWin2k(bool on) { SetFlag("win2k", on); }
    bool WinXp() const { return Flag("winXp"); }
    void SetWinXp(bool on) { SetFlag("winXp", on); }
    bool Demo() const { return Flag("demo"); }
    void SetDemo(bool on) { SetFlag("demo", on); }
    bool Shareware() const { return Flag("shareware"); }
    void SetShareware(bool on) { SetFlag("shareware", on); }
    bool Freeware() const { return Flag("freeware"); }
    void SetFreeware(bool on) { SetFlag("freeware", on); }
    bool Ostalo() const { return Flag("ostalo"); }
    void SetOstalo(bool on) { SetFlag("ostalo", on); }
    void SetInstall(bool on) { SetFlag("install", on); }
    bool Uninstall() const { return Flag("uninstall"); }
    void SetUninstall(bool on) { SetFlag("uninstall", on); }

private:
    // The key is looked up on every access: values are positional, and a short
    // record must fail on exactly the keys it lacks.
    const std::string& Text(std::string_view key) const { return ValueList.Strings(KeyIndex(key)); }
    void SetText(std::string_view key, std::string value) { ValueList.SetStrings(KeyIndex(key), std::move(value)); }
    bool Flag(std::string_view key) const { return Text(key) == "yes"; }
    void SetFlag(std::string_view key, bool on) { SetText(key, on ? "yes" : "no"); }

    TStringList ValueList;
    ::Bitmap Picture;
    const TStringList& Keys;
};

// A named run of programs, owned. A program handed out or added takes the
// category's name as its category value, so it always reports where it sits.
class TCategory {
public:
    const std::string& Name() const { return NameText; }
    void SetName(std::string name) { NameText = std::move(name); }

    int ProgramCount() const { return ProgramList.Count(); }
    // None at or past the end; a negative index is a list-index error.
    TProgram* Programs(int index);
    TProgram& AddNewProgram();
    void AddProgram(std::unique_ptr<TProgram> program);

private:
    std::string NameText;
    TOwnedList<TProgram> ProgramList;
};
