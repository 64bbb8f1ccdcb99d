#include "MainFrame.h"

#include "BadgeCommands.h"
#include "EditCommands.h"
#include "ElementCommands.h"
#include "ExportCommands.h"
#include "HelpCommands.h"
#include "IconCommands.h"
#include "PathCommands.h"
#include "ViewCommands.h"
#include "ControlBar.h"
#include "ControlBarChange.h"
#include "ControlBarPane.h"
#include "ElementListPanel.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "MainWindowChoices.h"
#include "MainWindowLayout.h"
#include "MyFileDropTarget.h"
#include "NewWindowPlacement.h"
#include "QbControlsFonts.h"
#include "QbMessageBox.h"
#include "QuorbelArtProviders.h"
#include "Resources.h"
#include "SvgCanvas.h"
#include "AppStartup.h"
#include "SvgCanvasZoom.h"
#include "Tool.h"
#include "ToolKind.h"
#include "UserFolders.h"
#include "UtilsAppearance.h"
#include "UtilsBitmaps.h"
#include "UtilsFiles.h"
#include "UtilsFonts.h"
#include "UtilsInputMethod.h"
#include "UtilsInterface.h"
#include "UtilsKeyState.h"
#include "UtilsPalettes.h"
#include "UtilsWorkArea.h"
#include "MainCommandIds.h"

#include <wx/aui/auibar.h>
#include <wx/config.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/memconf.h>
#include <wx/menu.h>
#include <wx/persist.h>
#include <wx/persist/toplevel.h>
#include <wx/utils.h>

#include <cstdio>
#include <memory>

namespace {

// The window's geometry goes into the program's configuration, in the toolkit's own section
// for persistent windows (apart from the program's keys); without a configuration (tests that
// build the window alone) into memory that is forgotten with the process.
class MainWindowPersistence : public wxPersistenceManager {
public:
    wxConfigBase* GetConfig() const override
    {
        if (gAppConfig != nullptr)
            return gAppConfig;
        static wxMemoryConfig memory;
        return &memory;
    }
};

void usePersistenceInConfiguration()
{
    static MainWindowPersistence persistence;
    wxPersistenceManager::Set(persistence);
}

// The toolkit's stock art is hidden once per process: the providers' stack outlives windows.
void hideStockArt()
{
    static bool pushed = false;
    if (!pushed)
        wxArtProvider::Push(new QuorbelArtProvider);
    pushed = true;
}

wxString withSlash(const wxString& folder)
{
    return folder.EndsWith("/") ? folder : folder + "/";
}

// The interface fonts start from the docking art's caption font, in the interface's face.
wxFont interfaceFont(const wxFont& caption, int pixelHeight, wxFontWeight weight)
{
    wxFont font = caption;
    QbSetFontFaceName(font);
    font.SetPixelSize(wxSize(0, pixelHeight));
    font.SetWeight(weight);
    return font;
}

// With TRELLISFORM_REPORT_FIRST_PAINT in the environment the window says on standard error
// when the canvas painted for the first time: the start-up benchmark times it from the start.
void reportFirstPaintWhenAsked(wxWindow* canvas)
{
    if (!wxGetEnv("TRELLISFORM_REPORT_FIRST_PAINT", nullptr))
        return;
    auto reported = std::make_shared<bool>(false);
    canvas->Bind(wxEVT_PAINT, [reported](wxPaintEvent& event) {
        event.Skip();
        if (*reported)
            return;
        *reported = true;
        std::fputs("trellisform: first canvas paint\n", stderr);
        std::fflush(stderr);
    });
}

}  // namespace

MainFrame::MainFrame(const wxString& title, const wxString& launchFile)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1900, 1200)), WorkspaceHost(this),
      m_auiManager(nullptr, wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_LIVE_RESIZE),
      m_session(*this, *this, m_undoManager, launchFile)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Keys the canvas and the list leave climb to this window on their way to the menus.
    takeKeysWithoutInputMethod(*this);
    const int screenPpi = wxClientDC(this).GetPPI().y;
    gDisplayScale = 1.0;
    SetIcon(CreateIconFromSvgResource(resSvgLogo, ScreenScale(128)));

    long storedPpi = 0;
    if (gAppConfig != nullptr) {
        gAppConfig->Read("UI/ScreenPPI", &storedPpi);
        gAppConfig->Write("UI/ScreenPPI", long(screenPpi));
    }
    m_screenPpiChanged = storedPpi != screenPpi;

    hideStockArt();
    m_auiManager.SetManagedWindow(this);
    m_auiManager.SetFlags(m_auiManager.GetFlags() ^ wxAUI_MGR_LIVE_RESIZE);
    m_auiManager.SetArtProvider(new QuorbelDockArtProvider);

    restoreGeometry();
    setUpFolders();
    setUpFonts();
    setInterfaceColors(gInterfaceColorMode);

    MakeMenuBar();
    SetMinSize(wxSize(ScreenScale(kMainWindowMinWidth), ScreenScale(kMainWindowMinHeight)));

    m_svgCanvas = new SvgCanvas(this, m_undoManager);
    currentZoomIndex = 8;
    m_svgCanvas->SetZoom(zoomLevels[currentZoomIndex]);
    m_svgCanvas->setStatusCallback([this] { updateStatusBar(); });
    m_svgCanvas->SetDropTarget(new MyFileDropTarget(*this, m_session));

    MakeToolBar();

    m_elementListPanel = new ElementListPanel(this, m_undoManager);
    m_elementListPanel->Bind(EVT_ELEMENT_SELECTED, &MainFrame::OnElementSelected, this);

    m_controlBar = new ControlBar(this, wxID_ANY, m_svgCanvas);
    attachWorkspace(*m_svgCanvas, *m_elementListPanel, *m_controlBar);
    m_session.attachWorkspace(*m_svgCanvas, *m_elementListPanel, *m_controlBar);
    m_updateChecker.attachCanvas(*m_svgCanvas);
    m_edit = std::make_unique<EditCommands>(*m_svgCanvas, *m_elementListPanel, m_undoManager, *this);
    m_elements = std::make_unique<ElementCommands>(*m_svgCanvas, *m_elementListPanel, m_undoManager);
    m_icon = std::make_unique<IconCommands>(*m_svgCanvas, *m_elementListPanel, m_undoManager);
    m_badge = std::make_unique<BadgeCommands>(*m_svgCanvas, *m_elementListPanel, m_undoManager, *this);
    // Ctrl held, or held with the key whose accelerator runs the command.
    m_path =
        std::make_unique<PathCommands>(*m_svgCanvas, *m_elementListPanel, m_undoManager, *this, m_selectionFacts, *this,
                                       [this] { return IsCtrlDown() || (m_keyModifiers & wxMOD_CONTROL) != 0; });
    m_view = std::make_unique<ViewCommands>(*m_svgCanvas, *m_controlBar, *m_toolBar, m_auiManager, *this);
    m_export = std::make_unique<ExportCommands>(*m_svgCanvas, *this);
    m_help = std::make_unique<HelpCommands>(*m_svgCanvas, m_updateChecker);
    bindActions();
    // A change made in the style bar: the default for new shapes and, with a selection, one
    // undoable command on it.
    m_controlBar->setChangeSink([this](const ControlBarChange& change) {
        applyControlBarChange(change, m_svgCanvas->document(), m_undoManager);
    });
    m_controlBar->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        keepControlBarPaneWidth(m_auiManager, *m_controlBar);
    });
    m_controlBar->setHeightWantedHandler([this] {
        if (fitControlBarPane(m_auiManager, *m_controlBar))
            m_auiManager.Update();
    });

    addPanes();

    setCurrentToolId(kCmdToolSelect);
    m_svgCanvas->setTool(makeTool(ToolKind::selection, m_svgCanvas));
    m_svgCanvas->Refresh();
    // The single-letter tool keys and the arrows belong to the canvas from the start.
    m_svgCanvas->SetFocus();

    auto* statusBar = new MyStatusBar(this, wxID_ANY);
    SetStatusBar(statusBar);
    const int widths[] = {-1, 150, 100};
    statusBar->SetFieldsCount(3, widths);
    dockViewToolsInStatusBar(*statusBar, *m_controlBar);
    updateStatusBar();

    restoreLayout();

    m_timer = new wxTimer(this, kMainTimerId);
    Bind(wxEVT_TIMER, &MainFrame::OnTimer, this, kMainTimerId);
    m_timer->Start(100);

    QbSetDarkModeWithChildrenIfNecessary(this);
    m_controlBar->UpdateControls();
    reportFirstPaintWhenAsked(m_svgCanvas);

    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &MainFrame::OnCharHook, this);
    m_session.setUpAutoSave();
    m_session.queueStartupAction();
}

MainFrame::~MainFrame()
{
    if (wxMenuBar* bar = GetMenuBar()) {
        SetMenuBar(nullptr);
        delete bar;
    }
    if (gAppConfig != nullptr)
        gAppConfig->Write("UI/perspective", m_auiManager.SavePerspective());
    delete m_timer;
    m_timer = nullptr;
    QbSetCaptionFontSource({});
    // Nothing may reach the window through the host, the selection or the canvas's links
    // while its parts go.
    detachWorkspace();
    m_auiManager.UnInit();
}

void MainFrame::restoreGeometry()
{
    usePersistenceInConfiguration();
    // The toolkit stores the geometry again when the window is destroyed. A geometry saved on
    // a larger screen is fitted into this one's work area.
    if (!wxPersistentRegisterAndRestore(this, "MainFrame")) {
        const wxRect area = firstRunFrameRect(screenSize());
        Move(area.GetPosition());
        SetSize(area.GetSize());
    }
    // Started from another instance's window: beside it, as it would otherwise restore the same
    // place and hide it. Read once; nothing this instance starts inherits it.
    wxString opener;
    if (wxGetEnv(kOpenerWindowVariable, &opener)) {
        wxUnsetEnv(kOpenerWindowVariable);
        if (const std::optional<OpenerWindow> from = readOpenerWindow(opener); from && !IsMaximized()) {
            const wxSize least(ScreenScale(kMainWindowMinWidth), ScreenScale(kMainWindowMinHeight));
            const wxRect& was = from->framed;
            const wxRect area = workAreaAt(wxPoint(was.x + was.width / 2, was.y + was.height / 2));
            SetSize(placeBesideOpener(*from, least, area));
        }
    }
    if (!IsMaximized())
        keepInsideWorkArea(*this);
}

void MainFrame::setUpFolders()
{
    const wxString icons = qbIconsFolder();
    QbEnsureFolderExists(icons);
    gLastOpenDir.clear();
    gLastSaveAsDir.clear();
    if (gAppConfig != nullptr) {
        gAppConfig->Read("Folders/LastOpenDir", &gLastOpenDir);
        gAppConfig->Read("Folders/LastSaveAsDir", &gLastSaveAsDir);
    }
    if (gLastOpenDir.empty())
        gLastOpenDir = icons;
    if (gLastSaveAsDir.empty())
        gLastSaveAsDir = icons;
    // This desktop keeps one user data folder; the local and the roaming one are the same.
    const wxString data = withSlash(qbUserDataFolder());
    QbEnsureFolderExists(data);
    gsColorPalettesDir = data + "Color Palettes";
    QbEnsureFolderExists(gsColorPalettesDir);
    // Left by an updater of another platform; nothing here makes it.
    const wxString updater = data + "update.exe";
    if (QbFileExists(updater))
        wxRemoveFile(updater);
}

void MainFrame::setUpFonts()
{
    wxAuiDockArt* art = m_auiManager.GetArtProvider();
    const wxFont caption = art->GetFont(wxAUI_DOCKART_CAPTION_FONT);
    if (!gBoldFont.IsOk())
        gBoldFont = interfaceFont(caption, ScreenScale(14), wxFONTWEIGHT_BOLD);
    if (!gNormalFont.IsOk())
        gNormalFont = interfaceFont(caption, ScreenScale(14), caption.GetWeight());
    art->SetMetric(wxAUI_DOCKART_CAPTION_SIZE, ScreenScale(36));
    // Of full weight: a light face at this size reads pale grey, far below the other texts.
    art->SetFont(wxAUI_DOCKART_CAPTION_FONT, interfaceFont(caption, ScreenScale(20), wxFONTWEIGHT_NORMAL));
    art->SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, wxAUI_GRADIENT_NONE);
    art->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 0);
    art->SetMetric(wxAUI_DOCKART_SASH_SIZE, 3);
    QbSetCaptionFontSource([this] { return m_auiManager.GetArtProvider()->GetFont(wxAUI_DOCKART_CAPTION_FONT); });
}

void MainFrame::setInterfaceColors(InterfaceColorMode mode)
{
    ::setInterfaceColors(mode);
    wxAuiDockArt* art = m_auiManager.GetArtProvider();
    if (mode == InterfaceColorMode::system || mode == InterfaceColorMode::light)
        art->SetColour(wxAUI_DOCKART_BORDER_COLOUR, wxColour(255, 255, 255));
    else if (mode == InterfaceColorMode::dark)
        art->SetColour(wxAUI_DOCKART_BORDER_COLOUR, wxColour(20, 20, 20));
    art->SetColour(wxAUI_DOCKART_SASH_COLOUR, gSashColor);
    art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, gAppBackgroundColor);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, gAppBackgroundColor);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, gAppBackgroundColor);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, gPaneCaptionTextColor);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, gPaneCaptionTextColor);
}

void MainFrame::addPanes()
{
    m_auiManager.AddPane(m_controlBar, wxAuiPaneInfo()
                                           .Name(kPaneControlBar)
                                           .Top()
                                           .Layer(1)
                                           .Resizable(false)
                                           .Fixed()
                                           .Gripper(false)
                                           .GripperTop(false)
                                           .CaptionVisible(false)
                                           .MinSize(350, -1)
                                           .CloseButton(false)
                                           .MaximizeButton(false));
    m_auiManager.AddPane(m_toolBar, wxAuiPaneInfo()
                                        .Name(kPaneToolBar)
                                        .Left()
                                        .Layer(1)
                                        .Resizable(false)
                                        .CloseButton(false)
                                        .MaximizeButton(false)
                                        .CaptionVisible(false));
    m_auiManager.AddPane(m_svgCanvas, wxAuiPaneInfo().Name(kPaneCanvas).CenterPane());
    m_auiManager.AddPane(m_elementListPanel, wxAuiPaneInfo()
                                                 .Name(kPaneLayers)
                                                 .Right()
                                                 .Layer(1)
                                                 .Movable(false)
                                                 .Caption(_("Layers"))
                                                 .MinSize(ScreenScale(200), -1)
                                                 .CloseButton(false)
                                                 .MaximizeButton(false));
    m_auiManager.Update();
}

void MainFrame::restoreLayout()
{
    if (gAppConfig != nullptr)
        gAppConfig->Write("UI/perspective_default", m_auiManager.SavePerspective());
    m_savedLayoutApplied = false;
    if (gAppConfig != nullptr && !m_screenPpiChanged) {
        wxString saved;
        gAppConfig->Read("UI/perspective", &saved);
        // The text is the user's to edit: one that would lose, hide or crush a pane is left.
        if (isUsableLayout(saved, screenSize())) {
            m_savedLayoutApplied = m_auiManager.LoadPerspective(saved, false);
            // The saved text carries the caption in the language of the run that wrote it.
            m_auiManager.GetPane(kPaneLayers).Caption(_("Layers"));
        }
    }
    // A stored layout brings back the style bar's height of its run.
    fitControlBarPane(m_auiManager, *m_controlBar);
    m_auiManager.Update();
}

bool MainFrame::ProcessEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_KEY_DOWN) {
        if (keyTarget() == KeyTarget::canvas && m_svgCanvas != nullptr)
            return m_svgCanvas->GetEventHandler()->ProcessEvent(event);
        if (keyTarget() == KeyTarget::elementList && m_elementListPanel != nullptr)
            return m_elementListPanel->GetEventHandler()->ProcessEvent(event);
    }
    return wxFrame::ProcessEvent(event);
}

void MainFrame::OnTimer(wxTimerEvent&)
{
    // A tick that arrives while one is being served (a modal loop inside it) does nothing.
    if (m_inTimer)
        return;
    m_inTimer = true;
    m_session.autoSaveTick();
    m_updateChecker.postWaitingPage();
    if (m_svgCanvas != nullptr)
        m_svgCanvas->UpdateInfoWindowMessage();
    m_inTimer = false;
}

void MainFrame::OnElementSelected(wxCommandEvent&)
{
    m_svgCanvas->Refresh();
    updateSelectedElementsInfo();
}

// ---- EditorHost ----

void MainFrame::showMessage(const wxString& message, const wxString& caption, long style)
{
    qbMessageBox(message, int(style), caption, wxEmptyString, this, nullptr);
}

void MainFrame::UpdateTitle()
{
    const qbSvgDocument* document = getDocument();
    if (document == nullptr)
        return;
    SetTitle(documentWindowTitle(gsFullAppName, document->getFileName(), document->isModified()));
}

void MainFrame::OnCharHook(wxKeyEvent& event)
{
    // Kept while the key is handled, for the command its accelerator runs: by then a quick
    // press may have let go of Ctrl already.
    m_keyModifiers = event.GetModifiers();
    CallAfter([this] { m_keyModifiers = wxMOD_NONE; });
    // After a click in the element list the toolkit keeps the keyboard on the list even when
    // the canvas is clicked next (and reports the canvas as focused all the same), so the
    // canvas's keys would reach the list. Keys the list receives while the canvas was clicked
    // last go to the canvas; what it leaves goes on to the list.
    if (keyTarget() == KeyTarget::canvas && event.GetEventObject() == m_elementListPanel) {
        wxKeyEvent down(event);
        down.SetEventType(wxEVT_KEY_DOWN);
        down.SetEventObject(m_svgCanvas);
        down.SetId(m_svgCanvas->GetId());
        // The copy of the hook's event would climb to this window, which sends keys to the
        // canvas again, without end; a key the canvas leaves goes on to the list below.
        down.StopPropagation();
        if (m_svgCanvas->GetEventHandler()->ProcessEvent(down))
            return;
    }
    event.Skip();
}
