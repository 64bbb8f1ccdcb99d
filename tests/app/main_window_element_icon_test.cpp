// The Element menu and the Icon menu's size and colour commands on the real main window:
// every key pressed once from the canvas and from the element list, each making its steps of
// the history; the transformations' numbers, the structure commands' refusals, the icon size
// and the colours as the saved file and its pixels show them; and the handlers doing nothing
// while their items are disabled.
#include "main_window_support.h"

#include "CommandsArrange.h"
#include "CommandsCanvas.h"
#include "CommandsColorize.h"
#include "CommandsConvertToPath.h"
#include "CommandsGroup.h"
#include "CommandsMatrix.h"
#include "CommandsMove.h"
#include "CommandsReflect.h"
#include "CommandsResize.h"
#include "CommandsRotate.h"
#include "ControlBar.h"
#include "DialogsResize.h"
#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "image_pixels.h"
#include "temp_folder.h"
#include "window_picture.h"

#include "svgelement.h"

#include <wx/spinctrl.h>

#include <cmath>
#include <typeindex>

namespace {

struct Box {
    double x, y, w, h;
};

std::string typeName(const Command* command)
{
    return command == nullptr ? "none" : typeid(*command).name();
}

// Types the numbers into the dialog's fields from the first one on and confirms with Return.
std::function<void(wxDialog&)> typeAndConfirm(std::vector<std::string> numbers)
{
    return [numbers](wxDialog& dialog) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0)
                pressKey(WXK_TAB);
            typeText(numbers[i]);
        }
        pressKey(WXK_RETURN);
        pumpUntil([&] { return !dialog.IsModal(); });
    };
}

// Types `text` over the focused field's selected text (an empty text clears it).
void typeOver(const std::string& text)
{
    if (text.empty())
        pressKey(WXK_BACK);
    else
        typeText(text);
}

}  // namespace

class MainWindowElementIconTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        gScaleRemembered = ScaleRemembered();
        gRotateRemembered = RotateRemembered();
        gReflectRemembered = ReflectRemembered();
        gMatrixRemembered = MatrixRemembered();
        gBrightnessContrastRemembered = ColorAdjustRemembered();
        gHueSaturationRemembered = ColorAdjustRemembered();
        gColorLevelsRemembered = ColorAdjustRemembered{0, 255};
        MainWindowTest::TearDown();
    }
    void startWithDocument() { start(fixturePath("element-icon.svg")); }
    std::string text() const { return frame->getDocument()->getSVG(nullptr, false).utf8_string(); }
    std::string attribute(const std::string& id, const std::string& name) const
    {
        return element(id).getAttribute(name);
    }
    Box box(const std::string& id) const
    {
        const wxlunasvg::Box b = element(id).exactBoundingBox();
        return {b.x, b.y, b.w, b.h};
    }
    // The ids of the root's element children, first (bottom) to last (top).
    std::vector<std::string> topIds() const
    {
        std::vector<std::string> ids;
        for (const auto& child : luna().documentElement().element()->children())
            if (child->isElement())
                ids.push_back(static_cast<const wxlunasvg::SVGElement*>(child.get())->getAttribute("id"));
        return ids;
    }
    std::vector<std::string> selectedIds() const
    {
        std::vector<std::string> ids;
        for (const wxlunasvg::Element& e : *getSelectedElements())
            ids.push_back(e.getAttribute("id"));
        return ids;
    }
    // Selects through the element list, as clicks there do.
    void select(std::initializer_list<const char*> ids) { selectIds(std::vector<const char*>(ids)); }
    void selectIds(const std::vector<const char*>& ids)
    {
        std::vector<wxlunasvg::Element> elements;
        for (const char* id : ids)
            elements.push_back(element(id));
        MainWindowProbe::elementList(*frame).DeselectCurrent();
        frame->selectFromElements(elements);
        MainWindowProbe::elementList(*frame).updateGlobalSelections();
        settle(50);
    }
    // The command, posted as the menu posts it; a dialog it opens is driven by `drive`.
    void run(int id, const std::function<void(wxDialog&)>& drive = {})
    {
        if (drive)
            callModalDriven([&] { return frame->processMenuCommand(id); }, drive);
        else
            frame->processMenuCommand(id);
        settle(50);
    }
    void undo() { frame->processMenuCommand(kCmdUndo); }
    void undoEverything()
    {
        while (MainWindowProbe::history(*frame).canUndo())
            undo();
    }
    int timesRun(int id) const { return int(std::count(commands.begin(), commands.end(), id)); }
};

// Each key of the two menus, pressed for real with the canvas and then with the element list
// holding the keyboard: it reaches its command once and leaves the steps it should (newest
// last) and the change it should. The items without a key are picked from the menu.
TEST_F(MainWindowElementIconTest, EveryKeyOfTheElementAndIconMenus)
{
    startWithDocument();
    const std::string original = text();
    struct Row {
        const char* name;
        int code, modifiers, id;  // code 0: no key, the menu command is sent
        std::vector<const char*> selection;
        std::function<void(wxDialog&)> drive;
        std::vector<std::type_index> steps;
        std::function<void()> check;
    };
    const std::type_index colorize = typeid(ColorizeIconCommand);
    const auto colourChanged = [&] { EXPECT_NE(text(), original); };
    const Row rows[] = {
        {"Ctrl+M",
         'M',
         wxMOD_CONTROL,
         kCmdElementMove,
         {"box"},
         typeAndConfirm({"3", "4"}),
         {typeid(MoveCommand)},
         [&] {
             EXPECT_EQ(attribute("box", "x"), "3");
             EXPECT_EQ(attribute("box", "y"), "6");
         }},
        {"Ctrl+E",
         'E',
         wxMOD_CONTROL,
         kCmdElementScale,
         {"plain"},
         typeAndConfirm({"200", "50"}),
         {typeid(ResizeCommand)},
         [&] {
             const Box b = box("plain");
             EXPECT_NEAR(b.w, 20, 1e-4);
             EXPECT_NEAR(b.h, 5, 1e-4);
             EXPECT_NEAR(b.x + b.w / 2, 23, 1e-4) << "the centre stays";
             EXPECT_NEAR(b.y + b.h / 2, 23, 1e-4);
         }},
        {"Ctrl+T",
         'T',
         wxMOD_CONTROL,
         kCmdElementRotate,
         {"box"},
         typeAndConfirm({"90"}),
         {typeid(ConvertToPathCommand), typeid(RotateCommand)},
         [&] { EXPECT_EQ(element("box").element()->id(), wxlunasvg::ElementID::Path); }},
        {"Ctrl+F",
         'F',
         wxMOD_CONTROL,
         kCmdElementReflect,
         {"tri"},
         typeAndConfirm({}),
         {typeid(ReflectCommand)},
         [&] {
             const Box b = box("tri");
             EXPECT_NEAR(b.x, 20, 1e-4);
             EXPECT_NEAR(b.w, 6, 1e-4);
             EXPECT_NE(attribute("tri", "d"), "M20,12h6v6z");
         }},
        {"Matrix",
         0,
         0,
         kCmdElementMatrix,
         {"plain"},
         typeAndConfirm({"2"}),
         {typeid(MatrixTransformCommand)},
         [&] { EXPECT_NEAR(box("plain").x, 36, 1e-4); }},
        {"Ctrl+/",
         '/',
         wxMOD_CONTROL,
         kCmdCenterHorizontally,
         {"box"},
         {},
         {typeid(MoveCommand)},
         [&] { EXPECT_EQ(attribute("box", "x"), "11"); }},
        {"Shift+Ctrl+/",
         '/',
         wxMOD_CONTROL | wxMOD_SHIFT,
         kCmdCenterVertically,
         {"plain"},
         {},
         {typeid(MoveCommand)},
         [&] { EXPECT_NEAR(box("plain").y, 11, 1e-4); }},
        {"Ctrl+Home",
         WXK_HOME,
         wxMOD_CONTROL,
         kCmdBringToTop,
         {"box"},
         {},
         {typeid(ArrangeCommand)},
         [&] {
             EXPECT_EQ(topIds(), (std::vector<std::string>{"pair", "plain", "mid", "box"}));
         }},
        {"Ctrl+Up",
         WXK_UP,
         wxMOD_CONTROL,
         kCmdBringUp,
         {"box"},
         {},
         {typeid(ArrangeCommand)},
         [&] {
             EXPECT_EQ(topIds(), (std::vector<std::string>{"pair", "box", "plain", "mid"}));
         }},
        {"Ctrl+Down",
         WXK_DOWN,
         wxMOD_CONTROL,
         kCmdSendDown,
         {"plain"},
         {},
         {typeid(ArrangeCommand)},
         [&] {
             EXPECT_EQ(topIds(), (std::vector<std::string>{"box", "plain", "pair", "mid"}));
         }},
        {"Ctrl+End",
         WXK_END,
         wxMOD_CONTROL,
         kCmdSendToBottom,
         {"mid"},
         {},
         {typeid(ArrangeCommand)},
         [&] {
             EXPECT_EQ(topIds(), (std::vector<std::string>{"mid", "box", "pair", "plain"}));
         }},
        {"Ctrl+G",
         'G',
         wxMOD_CONTROL,
         kCmdGroup,
         {"box", "plain"},
         {},
         {typeid(GroupCommand)},
         [&] {
             EXPECT_EQ(topIds().size(), 3u);
             EXPECT_EQ(element("box").element()->parentElement(), element("plain").element()->parentElement());
         }},
        {"Shift+Ctrl+G",
         'G',
         wxMOD_CONTROL | wxMOD_SHIFT,
         kCmdUngroup,
         {"pair"},
         {},
         {typeid(UngroupCommand)},
         [&] {
             EXPECT_EQ(topIds(), (std::vector<std::string>{"box", "inner", "tri", "plain", "mid"}));
         }},
        {"Ctrl+Y",
         'Y',
         wxMOD_CONTROL,
         kCmdResizeIcon,
         {},
         typeAndConfirm({"64"}),
         {typeid(ResizeIconCommand)},
         [&] {
             EXPECT_EQ(frame->getDocument()->getIntrinsicWidth(), 64);
             EXPECT_NEAR(box("plain").x, 36, 1e-4);
         }},
        {"Shift+Ctrl+Y",
         'Y',
         wxMOD_CONTROL | wxMOD_SHIFT,
         kCmdResizeCanvas,
         {},
         typeAndConfirm({"40"}),
         {typeid(ResizeCanvasCommand)},
         [&] {
             EXPECT_EQ(frame->getDocument()->getIntrinsicWidth(), 40);
             EXPECT_NEAR(box("plain").x, 18, 1e-4);
         }},
        {"Shift+Ctrl+B",
         'B',
         wxMOD_CONTROL | wxMOD_SHIFT,
         kCmdBrightnessContrast,
         {},
         typeAndConfirm({"20", "-10"}),
         {colorize},
         colourChanged},
        {"Shift+Ctrl+H",
         'H',
         wxMOD_CONTROL | wxMOD_SHIFT,
         kCmdHueSaturation,
         {},
         typeAndConfirm({"90"}),
         {colorize},
         colourChanged},
        {"Shift+Ctrl+L",
         'L',
         wxMOD_CONTROL | wxMOD_SHIFT,
         kCmdLevels,
         {},
         typeAndConfirm({"40"}),
         {colorize},
         colourChanged},
        {"Shift+Ctrl+T", 'T', wxMOD_CONTROL | wxMOD_SHIFT, kCmdDesaturate, {}, {}, {colorize}, colourChanged},
        {"Shift+Ctrl+V", 'V', wxMOD_CONTROL | wxMOD_SHIFT, kCmdInvert, {}, {}, {colorize}, colourChanged},
        {"Make Hot", 0, 0, kCmdMakeHot, {"box"}, {}, {colorize}, colourChanged},
        {"Make Disabled", 0, 0, kCmdMakeDisabled, {}, {}, {colorize}, colourChanged},
        {"Make Dark", 0, 0, kCmdMakeDark, {}, {}, {colorize}, colourChanged},
    };
    // Scale's two numbers stand apart.
    gScaleRemembered.aspectRatioLocked = false;
    for (const char* focus : {"canvas", "list"}) {
        SCOPED_TRACE(focus);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            undoEverything();
            ASSERT_EQ(text(), original);
            if (focus == std::string("canvas"))
                focusCanvas();
            else
                focusList();
            selectIds(row.selection);
            const size_t before = depth();
            commands.clear();
            const auto press = [&] {
                if (row.code == 0)
                    frame->processMenuCommand(row.id);
                else
                    pressKey(row.code, row.modifiers);
                return 0;
            };
            if (row.drive)
                callModalDriven(press, row.drive);
            else
                press();
            settle(50);
            EXPECT_EQ(timesRun(row.id), 1);
            ASSERT_EQ(depth(), before + row.steps.size());
            row.check();
            // The steps, newest first, undone one by one.
            for (auto step = row.steps.rbegin(); step != row.steps.rend(); ++step) {
                EXPECT_EQ(typeName(MainWindowProbe::history(*frame).lastStep()), step->name());
                undo();
            }
            EXPECT_EQ(text(), original) << "undo gives the text back";
        }
    }
    settle(200);
    grabFromDisplay(frame, "element-icon-keys");
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// The first number field of every dialog of the two menus, each text typed for real: a text
// that is no number is refused when the dialog is confirmed (by Return or by OK) with a
// message, and the dialog cancelled then leaves the document and the history as they were;
// "2,5", " 3 " and "-0" make the very steps that "2.5", "3" and "0" make.
TEST_F(MainWindowElementIconTest, ADialogsNumberIsTheNumberTypedOrNothingChanges)
{
    startWithDocument();
    const std::string original = text();
    const struct {
        const char* name;
        int id;
        std::vector<const char*> selection;
    } dialogs[] = {
        {"Move", kCmdElementMove, {"box"}},
        {"Scale", kCmdElementScale, {"plain"}},
        {"Rotate", kCmdElementRotate, {"plain"}},
        {"Matrix", kCmdElementMatrix, {"plain"}},
        {"Resize Icon", kCmdResizeIcon, {}},
        {"Resize Canvas", kCmdResizeCanvas, {}},
        {"Brightness/Contrast", kCmdBrightnessContrast, {}},
        {"Hue/Saturation", kCmdHueSaturation, {}},
        {"Levels", kCmdLevels, {}},
    };
    enum class Confirm {
        returnKey,
        okClick,
        tabThenOk
    };
    // Types `typed` into the first field and confirms; a refusal is answered and the dialog
    // cancelled. The message shown, empty when there was none.
    const auto runTyped = [&](int id, const std::string& typed, Confirm how, bool messageOptional) {
        wxString message;
        callModalDriven([&] { return frame->processMenuCommand(id); },
                        [&](wxDialog& dialog) {
                            typeOver(typed);
                            if (how == Confirm::tabThenOk)
                                pressKey(WXK_TAB);
                            wxTEST_DIALOG(
                                {
                                    if (how == Confirm::returnKey)
                                        pressKey(WXK_RETURN);
                                    else
                                        clickOn(dialog.FindWindow(wxID_OK));
                                    pumpUntil([&] { return !message.empty() || !dialog.IsModal(); });
                                    settle(100);
                                },
                                messageOptional ? ExpectMessageBox(&message).Optional() : ExpectMessageBox(&message));
                            if (dialog.IsModal()) {
                                pressKey(WXK_ESCAPE);
                                pumpUntil([&] { return !dialog.IsModal(); });
                            }
                        });
        settle(50);
        return message;
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        const std::pair<const char*, Confirm> noNumbers[] = {{"abc", Confirm::returnKey},
                                                             {"", Confirm::okClick},
                                                             {"nan", Confirm::tabThenOk},
                                                             {"1e999", Confirm::returnKey}};
        for (const auto& [typed, how] : noNumbers) {
            SCOPED_TRACE(std::string("typed \"") + typed + "\"");
            undoEverything();
            selectIds(d.selection);
            const wxString message = runTyped(d.id, typed, how, false);
            EXPECT_NE(message.Find("Please enter a number"), wxNOT_FOUND) << message;
            EXPECT_EQ(text(), original);
            EXPECT_EQ(depth(), 0u);
        }
        const std::pair<const char*, const char*> numbers[] = {{"2,5", "2.5"}, {" 3 ", "3"}, {"-0", "0"}};
        for (const auto& [typed, plain] : numbers) {
            SCOPED_TRACE(std::string("typed \"") + typed + "\"");
            undoEverything();
            selectIds(d.selection);
            // A number beyond the field's range is refused like the plain number.
            const wxString plainMessage = runTyped(d.id, plain, Confirm::tabThenOk, true);
            const std::string expected = text();
            const size_t expectedDepth = depth();
            undoEverything();
            ASSERT_EQ(text(), original);
            selectIds(d.selection);
            EXPECT_EQ(runTyped(d.id, typed, Confirm::tabThenOk, true), plainMessage);
            EXPECT_EQ(text(), expected);
            EXPECT_EQ(depth(), expectedDepth);
            EXPECT_EQ(text().find("\"-0"), std::string::npos) << "no negative zero is written";
        }
    }
    undoEverything();
    EXPECT_EQ(text(), original);
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// The transformations' numbers: Scale at 100 % is one step that changes nothing, the angle
// typed reaches the rotation with its sign reversed, a group's content turns and is selected,
// a group chosen in the list moves its shapes, and a centred selection makes no step while
// the style bar still shows it.
TEST_F(MainWindowElementIconTest, TransformationsOfTheSelection)
{
    startWithDocument();
    const std::string original = text();

    select({"plain"});
    run(kCmdElementScale, typeAndConfirm({"100", "100"}));
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(text(), original);
    undoEverything();

    // 30 typed: the same text as the rotation command given -30.
    select({"plain"});
    run(kCmdElementRotate, typeAndConfirm({"30"}));
    ASSERT_EQ(depth(), 1u);
    const std::string rotated = text();
    undoEverything();
    select({"plain"});
    const std::vector<wxlunasvg::Element> plain{element("plain")};
    std::vector<ElementAttributes> snapshots(1);
    snapshots[0].getAttributesFromElement(plain[0].element());
    const wxlunasvg::Box b = plain[0].exactBoundingBox();
    MainWindowProbe::history(*frame).executeCommand(std::make_unique<RotateCommand>(
        plain, snapshots, std::vector<floatBox>{{b.x, b.y, b.x + b.w, b.y + b.h}}, -30.0));
    EXPECT_EQ(text(), rotated);
    undoEverything();

    // A group: everything inside it is selected and turns; the rect becomes a path first.
    select({"pair"});
    run(kCmdElementRotate, typeAndConfirm({"90"}));
    EXPECT_EQ(depth(), 2u);
    std::vector<std::string> ids = selectedIds();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"inner", "pair", "tri"}));
    EXPECT_EQ(element("inner").element()->id(), wxlunasvg::ElementID::Path);
    undo();
    EXPECT_EQ(element("inner").element()->id(), wxlunasvg::ElementID::Path) << "one undo leaves the path";
    undoEverything();
    EXPECT_EQ(text(), original);

    // A group chosen in the list: Move reaches its shapes.
    select({"pair"});
    run(kCmdElementMove, typeAndConfirm({"3", "4"}));
    EXPECT_EQ(attribute("inner", "x"), "19");
    EXPECT_EQ(attribute("inner", "y"), "6");
    EXPECT_NEAR(box("tri").x, 23, 1e-4);
    undoEverything();

    // Center of a group: its box 16 .. 26 moves to 11 .. 21.
    select({"pair"});
    run(kCmdCenterHorizontally);
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(attribute("inner", "x"), "11");
    undoEverything();

    // Already centred: 9.9 + (9.9 + 12.2) misses 32 by a float step, which is no shift.
    select({"mid"});
    const floatBox corners = getSelectedBoundingBox();
    EXPECT_NE(corners.x1 + corners.x2, 32.0f) << "the case no longer shows the rounding";
    MainWindowProbe::styleBar(*frame).xField()->SetValue(0);
    run(kCmdCenterHorizontally);
    EXPECT_EQ(depth(), 0u);
    EXPECT_EQ(text(), original);
    EXPECT_NEAR(MainWindowProbe::styleBar(*frame).xField()->GetValue(), 9.9, 1e-6)
        << "the style bar shows the selection";
    settle(200);
    grabFromDisplay(frame, "element-icon-centred");
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// Group across parents is refused with its message; Ungroup is disabled without a group and
// dissolves the group of a mixed selection.
TEST_F(MainWindowElementIconTest, GroupAndUngroup)
{
    startWithDocument();
    const std::string original = text();
    select({"inner", "box"});
    {
        MessageBoxAnswers answers([](wxMessageDialog&) { return wxID_OK; });
        pressAt(&MainWindowProbe::canvas(*frame), wxPoint(5, 5));
        release();
        select({"inner", "box"});
        pressKey('G', wxMOD_CONTROL);
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].caption, "Grouping Elements");
        EXPECT_EQ(answers.boxes[0].message, "Can't group elements that are from different groups.");
    }
    EXPECT_EQ(depth(), 0u);
    EXPECT_EQ(text(), original);

    select({"plain"});
    wxUpdateUIEvent update(kCmdUngroup);
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    EXPECT_TRUE(update.GetSetEnabled() && !update.GetEnabled());

    select({"pair", "plain"});
    run(kCmdUngroup);
    EXPECT_EQ(depth(), 1u);
    EXPECT_TRUE(element("pair").isNull());
    EXPECT_EQ(topIds(), (std::vector<std::string>{"box", "inner", "tri", "plain", "mid"}));
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// Each handler sent while its item is disabled (nothing selected, no group, no document)
// opens nothing and changes nothing.
TEST_F(MainWindowElementIconTest, DisabledItemsDoNothing)
{
    startWithDocument();
    const std::string original = text();
    NoDialogs noDialogs;
    const int element[] = {kCmdElementMove,   kCmdElementScale,       kCmdElementRotate,    kCmdElementReflect,
                           kCmdElementMatrix, kCmdCenterHorizontally, kCmdCenterVertically, kCmdBringToTop,
                           kCmdBringUp,       kCmdSendDown,           kCmdSendToBottom,     kCmdGroup,
                           kCmdUngroup};
    select({});
    for (int id : element)
        run(id);
    select({"plain"});
    run(kCmdUngroup);
    EXPECT_EQ(depth(), 0u);
    EXPECT_EQ(text(), original);

    frame->processMenuCommand(kCmdClose);
    ASSERT_FALSE(MainWindowProbe::canvas(*frame).isDocumentLoaded());
    for (int id = kCmdResizeIcon; id <= kCmdMakeDark; ++id)
        run(id);
    for (int id : element)
        run(id);
    EXPECT_EQ(depth(), 0u);
    EXPECT_FALSE(MainWindowProbe::canvas(*frame).isDocumentLoaded());
    EXPECT_TRUE(stop());
}

// Icon size in whole units; Resize Icon maps every shape, Resize Canvas changes only the
// root's size.
TEST_F(MainWindowElementIconTest, IconSize)
{
    startWithDocument();
    const std::string original = text();
    // The size fields hold whole units: 12.9 put into one shows as 13, and the command gets
    // what the field shows (the truncation of a value in between is the runner's, tested there).
    run(kCmdResizeCanvas, [](wxDialog& shown) {
        auto& dialog = dynamic_cast<ResizeDialog&>(shown);
        dialog.spinWidth->SetValue(12.9);
        dialog.spinHeight->SetValue(12.9);
        pressKey(WXK_RETURN);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_EQ(frame->getDocument()->getIntrinsicWidth(), 13);
    EXPECT_EQ(frame->getDocument()->getIntrinsicHeight(), 13);
    EXPECT_EQ(attribute("box", "width"), "10");
    EXPECT_NEAR(box("tri").x, 20, 1e-4);
    undoEverything();
    EXPECT_EQ(text(), original);

    run(kCmdResizeIcon, typeAndConfirm({"64"}));
    EXPECT_EQ(frame->getDocument()->getIntrinsicWidth(), 64);
    EXPECT_EQ(attribute("box", "width"), "20");
    EXPECT_EQ(attribute("inner", "x"), "32");
    EXPECT_NEAR(box("tri").x, 40, 1e-4);
    EXPECT_EQ(attribute("pair", "transform"), "") << "the group itself is not mapped";
    settle(200);
    grabFromDisplay(frame, "element-icon-resized");
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}

// Colours as the saved file and its pixels show them: Invert turns #FF0000 into #00FFFF; Make
// Dark recolours the whole icon with one element selected and one undo restores every byte.
TEST_F(MainWindowElementIconTest, ColoursInTheSavedFile)
{
    startWithDocument();
    TempFolder folder("element-icon-");
    const auto saveAndRender = [&](const std::string& name) {
        const std::string svg = (folder.path() / (name + ".svg")).string();
        const std::string png = (folder.path() / (name + ".png")).string();
        EXPECT_TRUE(frame->getDocument()->SaveAs(wxString::FromUTF8(svg)));
        std::string output;
        EXPECT_EQ(runCommand("rsvg-convert -w 32 -h 32 -o '" + png + "' '" + svg + "'", output, true), 0) << output;
        wxImage image(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG);
        EXPECT_TRUE(image.IsOk());
        if (image.IsOk())
            writeTestPicture(image.Scale(256, 256, wxIMAGE_QUALITY_NEAREST), "element-icon-" + name);
        return std::make_pair(readFile(wxString::FromUTF8(svg)), image);
    };
    const auto [beforeText, beforeImage] = saveAndRender("colours-before");
    ASSERT_TRUE(beforeImage.IsOk());
    EXPECT_TRUE(isNearColour(rgbaAt(beforeImage, 5, 7), wxColour(255, 0, 0), 2));

    run(kCmdInvert);
    const auto [invertedText, invertedImage] = saveAndRender("colours-inverted");
    EXPECT_NE(wxString(invertedText).Lower().Find("#00ffff"), wxNOT_FOUND) << invertedText;
    ASSERT_TRUE(invertedImage.IsOk());
    EXPECT_TRUE(isNearColour(rgbaAt(invertedImage, 5, 7), wxColour(0, 255, 255), 2)) << rgbaAt(invertedImage, 5, 7);
    undoEverything();

    const std::string original = text();
    select({"box"});
    run(kCmdMakeDark);
    EXPECT_EQ(depth(), 1u);
    const auto [darkText, darkImage] = saveAndRender("colours-dark");
    // Colours of middle lightness stay; the others, none of them selected, turn.
    for (const char* colour : {"#006600", "#ffff99", "#000000"}) {
        EXPECT_NE(wxString(beforeText).Lower().Find(colour), wxNOT_FOUND) << colour;
        EXPECT_EQ(wxString(darkText).Lower().Find(colour), wxNOT_FOUND) << colour << " stayed";
    }
    ASSERT_TRUE(darkImage.IsOk());
    EXPECT_FALSE(samePixels(darkImage, beforeImage));
    undo();
    EXPECT_EQ(text(), original) << "one undo restores every colour";
    MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
    EXPECT_TRUE(stop());
}
