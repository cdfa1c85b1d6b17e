#pragma once

#include <string>
#include <vector>

// An ordered list of code-page texts, read and written by position.
class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> items) : Items(items) {}

    int Count() const { return static_cast<int>(Items.size()); }
    const std::string& Strings(int index) const;
    void SetStrings(int index, std::string value);
    void Add(std::string value) { Items.push_back(std::move(value)); }
    void Clear() { Items.clear(); }
    void Assign(const TStringList& other) { Items = other.Items; }

    // First entry equal to `text` ignoring case under the user's locale; -1 when none.
    int IndexOf(std::string_view text) const;

    const std::vector<std::string>& Lines() const { return Items; }
    std::vector<std::string>& Lines() { return Items; }

    bool operator==(const TStringList&) const = default;

private:
    void CheckIndex(int index) const;

    std::vector<std::string> Items;
};
