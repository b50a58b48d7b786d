#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"

// Size, date and time that search records get after their "depth kind name".
inline constexpr char kSampleFileFields[] =
    "\x01"
    "1\x01"
    "20000101\x01"
    "120000\x01";

// Entry records written as "depth kind name ..." with blanks for the
// separators, each followed by tail.
inline std::shared_ptr<EntryList> SampleEntries(std::initializer_list<const char*> records,
                                                const char* tail = kSampleFileFields) {
    auto list = std::make_shared<EntryList>();
    for (const char* r : records) {
        std::string record = r;
        for (char& c : record)
            if (c == ' ') c = '\x01';
        list->Add(record + tail);
    }
    return list;
}

// Entry records written as "depth|kind|name|size|date", each with a time.
inline std::shared_ptr<EntryList> FieldEntries(std::initializer_list<const char*> records) {
    auto list = std::make_shared<EntryList>();
    for (const char* r : records) {
        std::string record = r;
        for (char& c : record)
            if (c == '|') c = '\x01';
        list->Add(record +
                  "\x01"
                  "120000\x01");
    }
    return list;
}

// Adds a disc of that name holding entries.
inline void AddSampleDisc(TDatentraegerList& catalog, const char* name, std::shared_ptr<EntryList> entries) {
    SDatentraegerData disc;
    disc.SetName(name);
    disc.Entries = std::move(entries);
    catalog.AddDisc(disc);
}
