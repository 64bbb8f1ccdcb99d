// The main window's tool bar: the six tools as toggle buttons, Undo and Redo, and the
// compound-path and boolean path operations, each with its normal and its greyed picture
// (the action table names the picture, this file knows the resource).
#include "MainFrame.h"

#include "Globals.h"
#include "MainActions.h"
#include "MainMenuTable.h"
#include "QuorbelArtProviders.h"
#include "Resources.h"
#include "SvgTextUtils.h"
#include "UtilsBitmapBundles.h"
#include "UtilsDarkIcons.h"
#include "ViewCommands.h"

#include <wx/aui/auibar.h>

namespace {

const wxString kNoPicture = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'/>";

const wxString* toolIcon(ToolPicture picture)
{
    switch (picture) {
    case ToolPicture::none: return nullptr;
    case ToolPicture::selectTool: return &resSvgIconSelectTool;
    case ToolPicture::pathEditTool: return &resSvgIconPathSelectTool;
    case ToolPicture::penTool: return &resSvgIconPenTool;
    case ToolPicture::rectangleTool: return &resSvgIconRectangleTool;
    case ToolPicture::ellipseTool: return &resSvgIconEllipseTool;
    case ToolPicture::lineTool: return &resSvgIconLineTool;
    case ToolPicture::undo: return &resSvgIconUndo;
    case ToolPicture::redo: return &resSvgIconRedo;
    case ToolPicture::makeCompoundPath: return &resSvgIconMakeCompoundPathTool;
    case ToolPicture::releaseCompoundPath: return &resSvgIconReleaseCompoundPathTool;
    case ToolPicture::pathUnion: return &resSvgIconUnionPathTool;
    case ToolPicture::pathDifference: return &resSvgIconDifferencePathTool;
    case ToolPicture::pathIntersection: return &resSvgIconIntersectionPathTool;
    case ToolPicture::pathExclusion: return &resSvgIconExclusionPathTool;
    }
    return nullptr;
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
        // A listed id without a picture (the table test names it) gets an empty button.
        const Action* action = findAction(row.id);
        const wxString* picture = action != nullptr ? toolIcon(action->picture) : nullptr;
        wxString svg = picture != nullptr ? *picture : kNoPicture;
        colorizeSvgIconsDarkMode(svg);
        const wxBitmapBundle normal = BitmapBundleFromSvg(svg, size, size);
        disableSvgIcons(svg);
        const wxBitmapBundle disabled = BitmapBundleFromSvg(svg, size, size);
        m_toolBar->AddTool(row.id, row.label, normal, disabled, row.check ? wxITEM_CHECK : wxITEM_NORMAL, row.tooltip,
                           wxString(), nullptr);
    }
    m_toolBar->Realize();
    pressToolButton(*m_toolBar, kCmdToolSelect);
}
