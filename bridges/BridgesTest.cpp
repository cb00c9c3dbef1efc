#include "bridges/PlatformFilePicker.h"
#include "bridges/PlatformNativeToast.h"
#include "bridges/ShareBridge.h"
#include "bridges/WebGLAdvancedKeyboardBridge.h"
#include "bridges/picker/DeviceFilePickerBridge.h"
#include "engine/Engine.h"
#include "engine/testing/PointerTest.h"
#include "engine/testing/ScratchFolder.h"

namespace Platform {
namespace {

using namespace Engine;
using Texts = std::vector<std::string>;

Texts Toasts() {
    Texts texts;
    // The canvas exists only once a toast has been shown; before that the list is empty.
    if (Node* toasts = FindNode("NativeToasts")) {
        for (const Ref<Label>& label : toasts->GetAllInChildren<Label>()) texts.push_back(label->GetText());
    }
    return texts;
}

using ToastTest = SceneTest;

// The time scale is 0 throughout, so this passes only if toasts run on real time. The empty
// message must leave no toast at all.
TEST_F(ToastTest, IsShortUpToTwoAndAHalfSecondsAndLongAbove) {
    Clock::SetTimeScale(root, 0);
    PlatformNativeToast::Show("", 1);
    PlatformNativeToast::Show("short", 2.5f);
    PlatformNativeToast::Show("long", 2.6f);
    // A short toast starts to fade out at 2.0 s and is gone at 2.2 s, so at 1.9 s it must still be
    // fully opaque.
    Seconds(1.9);
    EXPECT_EQ(Toasts(), (Texts{"short", "long"}));
    EXPECT_EQ(FindNode("Toast")->Require<CanvasGroup>().alpha, 1);
    // Now at 3.3 s: the short one has ended, while the long one holds until 3.5 s.
    Seconds(1.4);
    EXPECT_EQ(Toasts(), Texts{"long"});
    // Now at 3.8 s, past the long toast's end at 3.7 s.
    Seconds(0.5);
    EXPECT_EQ(Toasts(), Texts{});
}

class PickerTest : public PointerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Assets::MountBuiltIn());
        // `PickPaths` and one test replace the global handler, so each test has to put the dialog
        // back.
        Bridges::DeviceFilePickerBridge::Register();
    }

    std::string MakeFile(const std::string& name, std::uintmax_t size = 10) {
        EXPECT_TRUE(Files::Write(folder.path / name, ""));
        // Gives the file its size without writing that many bytes from here; the file must exist
        // first.
        std::filesystem::resize_file(folder.path / name, size);
        return folder.path / name;
    }

    void Pick(int slots) {
        PlatformFilePicker::PickFiles(root, slots, [this](const std::vector<PickedFileData>& files) {
            // One entry per completion, even an empty one, so the length of `picks` also shows how
            // often the callback ran.
            Texts& described = picks.emplace_back();
            for (const PickedFileData& file : files) {
                described.push_back(fmt::format("{} {} {}", file.fileName, file.mimeType, file.fileSize));
                EXPECT_EQ(std::ssize(file.bytes), file.fileSize);
            }
        });
        // Gives an opened dialog frames in which to start and build its rows before a test touches
        // it.
        Frames(2);
    }

    void PickPaths(int slots, Texts paths) {
        // Answers before it returns true, so the pick is complete when `PickFiles` returns.
        PlatformFilePicker::NativePickerHandler = [paths](const Texts&, auto onPicked) {
            onPicked(paths);
            return true;
        };
        Pick(slots);
    }

    void PressKey(Key key) {
        Input::FeedKeyDown(key);
        Input::FeedKeyUp(key);
        Frames();
    }

    static Node& Dialog() { return *FindNode("FilePicker"); }

    void EnterPath(const std::string& path) {
        // The tap gives the field the focus; otherwise Enter would go to the dialog and press
        // Choose.
        Tap(Dialog()["Path"]);
        Dialog()["Path"].Require<InputField>().SetText(path);
        PressKey(Key::Enter);
        Frames();
    }

    ScratchFolder folder;
    std::vector<Texts> picks;
};

// Seven slots are still capped at five files, so the sixth path is never read, though its type is
// allowed. 52,428,800 bytes is exactly 50 * 1024 * 1024 and passes; one byte more is refused. The
// toast about the count comes first because it is raised before any file is read.
TEST_F(PickerTest, ChecksEachFile) {
    PickPaths(7, {MakeFile("Photo.JPG"), MakeFile("notes.txt"), MakeFile("full.mov", 52'428'800),
                  MakeFile("a.mp4", 52'428'801), MakeFile("none.png", 0), MakeFile("sixth.png")});
    EXPECT_EQ(picks, (std::vector<Texts>{{"Photo.JPG image/jpeg 10", "full.mov video/quicktime 52428800"}}));
    EXPECT_EQ(Toasts(), (Texts{"You can only attach up to 5 files.", "File 'notes.txt' is not supported.",
                               "File 'a.mp4' is larger than 50 MB.", "File 'none.png' is empty."}));
}

// No slots, an unreadable path and a missing handler each complete once with no files: three empty
// entries.
TEST_F(PickerTest, CompletesEmptyWhenItCannotPick) {
    Pick(0);
    PickPaths(5, {"/no/such.png"});
    PlatformFilePicker::NativePickerHandler = nullptr;
    Pick(5);
    EXPECT_EQ(picks, std::vector<Texts>(3));
    EXPECT_EQ(Toasts(), (Texts{"Maximum 5 attachments allowed per message.", "Selected file could not be read.",
                               "File picker plugin is not initialized."}));
}

TEST_F(PickerTest, ARefusedPickLeavesTheOpenOneItsCallbackAndLimit) {
    for (const char* name : {"a.png", "notes.txt", ".hidden.png", "trip/b.webm", "trip/c.gif"}) MakeFile(name);
    Pick(2);
    Pick(1);
    // The one empty entry belongs to the second pick, which was refused at once; the first is
    // still waiting.
    EXPECT_EQ(picks, std::vector<Texts>(1));
    EXPECT_EQ(Toasts(), Texts{"Unable to open file picker."});

    EnterPath(folder.path);
    // Only a.png and the folder trip get rows: notes.txt has the wrong type and .hidden.png is
    // hidden.
    EXPECT_EQ(Dialog()["Files/Content"].ChildCount(), 2);
    // Tapping trip opens it, and a.png stays chosen. Three files are chosen, but the first pick's
    // limit of 2 keeps a.png and c.gif, in the order of the taps.
    for (const char* name : {"a.png", "trip", "c.gif", "b.webm", "Choose"}) Tap(Dialog()[name]);
    EXPECT_EQ(picks, (std::vector<Texts>{{}, {"a.png image/png 10", "c.gif image/gif 10"}}));
    EXPECT_FALSE(FindNode("FilePicker"));
}

TEST_F(PickerTest, TakesATypedFileAndKeepsTheBackKeyToItself) {
    Pick(5);
    // A typed file completes the pick without a press on Choose.
    EnterPath(MakeFile("typed.webp"));
    Pick(5);
    PressKey(Key::Escape);
    EXPECT_FALSE(Input::WasBackPressed());
    EXPECT_EQ(picks, (std::vector<Texts>{{"typed.webp image/webp 10"}, {}}));
    EXPECT_EQ(Toasts(), Texts{});
}

TEST_F(PickerTest, ALargeFolderHasOnlyTheRowsInSight) {
    for (int number = 100; number < 160; ++number) MakeFile(fmt::format("{}.png", number));
    Pick(5);
    EnterPath(folder.path);
    Dialog()["Files"].Require<ScrollView>().ScrollToBottom();
    Frames(2);
    // The well is 560 high and a row 76, so at most nine of the 60 rows are in sight at once.
    EXPECT_LT(Dialog()["Files/Content"].ChildCount(), 12);
    Tap(Dialog()["159.png"]);
    // With the path field not in use, Enter reaches the dialog and presses Choose.
    PressKey(Key::Enter);
    EXPECT_EQ(picks, (std::vector<Texts>{{"159.png image/png 10"}}));
}

TEST(KeyboardBridgeTest, ClampsInUtf16UnitsWithoutSplittingAPair) {
    using WebGLAdvancedKeyboardBridge::ClampToCharacterLimit;
    const std::string start(499, 'a');
    // The emoji takes two UTF-16 units: 499 + 2 is over 500, and half of it may not stay, so it
    // goes whole.
    EXPECT_EQ(ClampToCharacterLimit(start + "😀", 500), start);
    // Each é is two bytes in UTF-8 but one UTF-16 unit, so one still fits.
    EXPECT_EQ(ClampToCharacterLimit(start + "éé", 500), start + "é");
    EXPECT_EQ(ClampToCharacterLimit(start, 0), start);
}

TEST(ShareBridgeTest, ReachesTheWebFormOfAnApp) {
    Texts opened;
    Browser::SetSink([&](const std::string& address) { opened.push_back(address); });
    EXPECT_TRUE(ShareBridge::OpenAddress("whatsapp://send?text=Hi%21"));
    // Must be refused without reaching the sink, which is why `opened` holds two addresses at the
    // end.
    EXPECT_FALSE(ShareBridge::OpenAddress("file:///etc/passwd"));
    EXPECT_FALSE(ShareBridge::Share({.text = "Hi", .targetPackage = "com.instagram.android"}));
    EXPECT_TRUE(ShareBridge::Share({.text = "a&b", .link = "c", .subject = "Play now"}));
    // The sink refers to the local `opened`, so it must be gone before this test returns.
    Browser::SetSink({});
    EXPECT_EQ(opened, (Texts{"https://api.whatsapp.com/send?text=Hi%21", "mailto:?subject=Play%20now&body=a%26b%0Ac"}));
}

} // namespace
} // namespace Platform
