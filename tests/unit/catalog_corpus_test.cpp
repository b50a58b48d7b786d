#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "tests/unit/record_compare.h"

// Every sample catalogue in tests/fixtures/catalogs is loaded and saved again.
// The saved file equals NAME.saved.cat where that exists (files the writer
// normalises: version 1.1, LF line ends, short disc lines), else the sample
// itself; saving what was saved changes nothing more.

namespace {

std::vector<std::string> SampleNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(TEMBROLINE_CATALOG_SAMPLES)) {
        const std::string name = entry.path().filename().string();
        const bool saved = name.size() > 10 && name.compare(name.size() - 10, 10, ".saved.cat") == 0;
        if (!saved && entry.path().extension() == ".cat") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class CatalogCorpus : public SettingsFileTest, public ::testing::WithParamInterface<std::string> {
protected:
    static std::string Sample(const std::string& name) {
        return std::string(TEMBROLINE_CATALOG_SAMPLES) + "/" + name;
    }

    // Loads path and saves it under Dir(); returns the saved bytes.
    std::string LoadAndSave(const std::string& path, const char* savedName) {
        TDatentraegerList catalog;
        EXPECT_EQ(catalog.Load(path, SettingsDefaults()), 0) << path;
        EXPECT_FALSE(catalog.IsDamaged()) << path << " is a valid catalogue";
        const std::string out = Dir() + "/" + savedName;
        EXPECT_EQ(catalog.Save(out), 0) << out;
        return ReadWholeFile(out);
    }
};

TEST_P(CatalogCorpus, SavesWhatItLoaded) {
    const std::string sample = Sample(GetParam());
    std::string expectedPath = sample.substr(0, sample.size() - 4) + ".saved.cat";
    if (!std::filesystem::exists(expectedPath)) expectedPath = sample;
    const std::string expected = ReadWholeFile(expectedPath);
    ASSERT_FALSE(expected.empty()) << expectedPath;

    const std::string first = LoadAndSave(sample, "first.cat");
    EXPECT_EQ(first, expected) << "saving " << GetParam() << " should give " << expectedPath;
    const std::string second = LoadAndSave(Dir() + "/first.cat", "second.cat");
    EXPECT_EQ(second, first) << "a second round trip of " << GetParam() << " changed the file";
}

INSTANTIATE_TEST_SUITE_P(Samples, CatalogCorpus, ::testing::ValuesIn(SampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.size() - 4);
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
