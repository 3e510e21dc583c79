/*
 * Writes small records to a JSON file through DataSaver and checks what remains after a wipe or
 * damage.
 */
#include "game/interaction/storage/data_saver.h"

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

using namespace engine;

namespace {

struct Seat {
    int Number = 0;
    void Describe(Fields& fields) { fields.Optional("Number", Number); }
};

std::filesystem::path File() {
    return Folders::Data() / "Seats.json";
}

TEST(DataSaver, AppendsToItsFileUntilTheSettingsAreWiped) {
    DataSaver<Seat> saver;
    EXPECT_FALSE(saver.GetList("Seats"));
    saver.WriteFile(Seat{4}, "Seats");
    saver.WriteFile(Seat{7}, "Seats");
    Prefs::Reload();
    EXPECT_EQ(saver.ReadFile("Seats").value().at(1).Number, 7);
    EXPECT_EQ(Node::ParseJson(*Files::Read(File())).At("Items").Size(), 2u);

    Prefs::DeleteAll();
    EXPECT_FALSE(saver.ReadFile("Seats"));
    EXPECT_FALSE(Files::Exists(File()));
    // The file is gone, yet a new saver still finds both records: the list in memory is shared
    // between savers and survives the wipe.
    EXPECT_EQ(DataSaver<Seat>().GetList("Seats").value().size(), 2u);
}

TEST(DataSaver, SetsADamagedFileAside) {
    DataSaver<Seat> saver;
    saver.WriteFile(Seat{4}, "Seats");
    Files::Write(File(), "{\"Items\": [{");
    EXPECT_FALSE(saver.ReadFile("Seats"));
    // The damaged text is kept word for word under a second name.
    EXPECT_EQ(Files::Read(File().string() + ".bad"), "{\"Items\": [{");
}

}  // namespace
