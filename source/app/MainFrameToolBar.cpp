// The main window's tool bar: the six tools as toggle buttons, Undo and Redo, and the
// compound-path and boolean path operations, each with its normal and its greyed picture.
#include "MainFrame.h"

#include "Globals.h"
#include "MainCommandIds.h"
#include "MainMenuTable.h"
#include "QuorbelArtProviders.h"
#include "Resources.h"
#include "SvgTextUtils.h"
#include "UtilsBitmapBundles.h"
#include "UtilsDarkIcons.h"

#include <wx/aui/auibar.h>

namespace {

const wxString* toolIcon(int id)
{
    switch (id) {
    case kCmdToolSelect: return &resSvgIconSelectTool;
    case kCmdToolSelectDirect: return &resSvgIconPathSelectTool;
    case kCmdToolPen: return &resSvgIconPenTool;
    case kCmdToolRectangle: return &resSvgIconRectangleTool;
    case kCmdToolEllipse: return &resSvgIconEllipseTool;
    case kCmdToolLine: return &resSvgIconLineTool;
    case kCmdUndo: return &resSvgIconUndo;
    case kCmdRedo: return &resSvgIconRedo;
    case kCmdMakeCompoundPath: return &resSvgIconMakeCompoundPathTool;
    case kCmdReleaseCompoundPath: return &resSvgIconReleaseCompoundPathTool;
    case kCmdUnion: return &resSvgIconUnionPathTool;
    case kCmdDifference: return &resSvgIconDifferencePathTool;
    case kCmdIntersection: return &resSvgIconIntersectionPathTool;
    case kCmdExclusion: return &resSvgIconExclusionPathTool;
    default: return nullptr;
    }
}

}  // namespace

void MainFrame::MakeToolBar()
{
    m_toolBar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxSize(100, -1),
                                 wxAUI_TB_VERTICAL | wxAUI_TB_PLAIN_BACKGROUND);
    m_toolBar->SetArtProvider(new QuorbelToolBarArtProvider);
    const int size = gToolbarIconNativeSize;
    m_toolBar->SetToolBitmapSize(wxSize(size, size));
    for (const ToolBarRow& row : mainToolBarRows()) {
        if (row.id == 0) {
            m_toolBar->AddSeparator();
            continue;
        }
        // The resource texts are the program's constants: the pictures come from copies.
        wxString svg = *toolIcon(row.id);
        colorizeSvgIconsDarkMode(svg);
        const wxBitmapBundle normal = BitmapBundleFromSvg(svg, size, size);
        disableSvgIcons(svg);
        const wxBitmapBundle disabled = BitmapBundleFromSvg(svg, size, size);
        m_toolBar->AddTool(row.id, row.label, normal, disabled, row.check ? wxITEM_CHECK : wxITEM_NORMAL, row.tooltip,
                           wxString(), nullptr);
    }
    m_toolBar->Realize();
    pressToolButton(kCmdToolSelect);
}

void MainFrame::pressToolButton(int id)
{
    for (int tool = kCmdToolSelect; tool <= kCmdToolLine; ++tool)
        m_toolBar->ToggleTool(tool, tool == id);
    m_toolBar->Refresh();
}
