// The Icon menu's badge overlay commands: Place a Badge Overlay puts an SVG file into the
// badge area; the cutout cuts a gap around the selected badge out of every other shape of the
// icon; the shadow puts a faint black copy of the badge, grown, right under it. The cutout and
// the shadow are chains of ordinary commands, each its own step of the history, steered
// through the element list's selection, as one chain of the history: the window is refreshed
// once, at the end. A chain stops at the first step that failed and takes back every step it
// ran, so that the icon and the history are as they were, and the one message is shown once,
// after the refresh.
#include "BadgeCommands.h"

#include "ActionHandlers.h"
#include "MainCommandIds.h"

#include "CommandsArrange.h"
#include "CommandsDelete.h"
#include "CommandsDuplicate.h"
#include "CommandsInsertSvgFile.h"
#include "CommandsStyle.h"
#include "DialogsBadgeAction.h"
#include "EditorHost.h"
#include "ElementListPanel.h"
#include "ElementMenuChoices.h"
#include "PathCommands.h"
#include "PathMenuPlan.h"
#include "RecentFiles.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "SvgFileChooser.h"
#include "SvgSanitizer.h"
#include "UndoManager.h"

#include <memory>

namespace {

// One cutout or shadow being run: its steps, the selection between them, and what it built.
class BadgeChain {
public:
    BadgeChain(qbSvgDocument& document, ElementListPanel& list, UndoManager::Chain& steps, BadgeOverlayRun& run)
        : m_document(document), m_list(list), m_steps(steps), m_run(run)
    {
        m_run = BadgeOverlayRun();
    }

    wxlunasvg::Document& luna() const { return *m_document.getLunaDocument(); }
    std::vector<wxlunasvg::Element> selection() const { return *getSelectedElements(); }
    std::vector<uint32_t> selectedOrdinals() const
    {
        std::vector<uint32_t> ordinals;
        m_list.getSelectionsOrdinals(ordinals);
        return ordinals;
    }
    // Runs one step; false once a step has failed (the chain has then taken back every step
    // and runs nothing more).
    bool run(std::unique_ptr<Command> command) { return bool(m_steps.run(std::move(command))); }
    bool runPathStep(PathStep step, float number = 0.0f) { return run(makePathStepCommand(step, luna(), number)); }
    void selectOnly(std::initializer_list<uint32_t> ordinals)
    {
        m_list.DeselectCurrent();
        for (const uint32_t ordinal : ordinals)
            m_list.SelectFromOrdinal(ordinal);
    }
    // Every shape of the icon that is neither the badge, nor a group, nor the root, nor the mask.
    void selectOtherShapes()
    {
        m_list.DeselectCurrent();
        m_list.SelectAllExceptOrdinals(m_run.badge);
        m_list.UnselectGroups();
        m_list.UnselectFromOrdinal(m_run.root);
        if (m_run.merged)
            m_list.UnselectFromOrdinal(*m_run.merged);
    }

    // Steps 5 to 9, common to both: the badge's shapes are copied above everything, merged
    // into one path and grown by `size`. False when the chain stopped (a report, no root, or
    // nothing to merge); `merged` is then unset.
    bool buildMergedCopy(float size)
    {
        addChildrenToSelectedElements();
        m_list.UnselectGroups();
        m_run.badge = selectedOrdinals();
        if (!run(std::make_unique<DuplicateCommand>(selection(), 0.0f, 0.0f)))
            return false;
        const wxlunasvg::Element root = luna().documentElement();
        if (root.isNull())
            return false;
        m_run.root = root.getOrdinal();
        if (!run(std::make_unique<ArrangeCommand>(luna(), selection(), ArrangeCommand::AfterTarget, m_run.root, false)))
            return false;
        for (const PathStep step : badgeMergeSteps()) {
            if (!mergeStepRuns(step, currentSelectionFacts()))
                continue;
            if (!runPathStep(step))
                return false;
        }
        if (!runPathStep(PathStep::offset, size))
            return false;
        const std::vector<uint32_t> merged = selectedOrdinals();
        if (merged.empty())
            return false;
        m_run.merged = merged.front();
        return true;
    }

    bool cutOut()
    {
        selectOtherShapes();
        for (const PathStep step : {PathStep::convertToPath, PathStep::outlineStroke})
            if (cutoutPreparationRuns(step, currentSelectionFacts()) && !runPathStep(step))
                return false;
        selectOtherShapes();
        m_run.others = selectedOrdinals();
        for (const uint32_t shape : m_run.others) {
            selectOnly({*m_run.merged});
            if (!run(std::make_unique<DuplicateCommand>(selection(), 0.0f, 0.0f)))
                return false;
            const std::vector<uint32_t> copies = selectedOrdinals();
            if (copies.empty())
                return false;
            const uint32_t maskCopy = copies.front();
            if (!run(std::make_unique<ArrangeCommand>(luna(), selection(), ArrangeCommand::AfterTarget, shape, false)))
                return false;
            selectOnly({maskCopy, shape});
            if (!runPathStep(PathStep::pathDifference))
                return false;
        }
        selectOnly({*m_run.merged});
        return run(std::make_unique<DeleteCommand>(luna(), selection()));
    }

    bool castShadow()
    {
        if (!run(std::make_unique<SetFillColorCommand>(luna(), selection(), elementSnapshots(selection()),
                                                       wxColour(0, 0, 0, 255))))
            return false;
        if (!run(std::make_unique<SetOpacityCommand>(selection(), elementSnapshots(selection()), 10)))
            return false;
        const std::optional<uint32_t> lowestShape = m_run.lowestBadgeShape();
        if (!lowestShape)
            return false;
        const uint32_t lowest = *lowestShape;
        if (!run(std::make_unique<ArrangeCommand>(luna(), selection(), ArrangeCommand::AfterTarget, lowest, false)))
            return false;
        selectOnly({lowest});
        if (!run(std::make_unique<ArrangeCommand>(luna(), selection(), ArrangeCommand::AfterTarget, *m_run.merged,
                                                  false)))
            return false;
        selectOnly({*m_run.merged});
        return true;
    }

private:
    qbSvgDocument& m_document;
    ElementListPanel& m_list;
    UndoManager::Chain& m_steps;
    BadgeOverlayRun& m_run;
};

}  // namespace

void BadgeCommands::addBadgeOverlay()
{
    stopPenDrawing(m_host, m_canvas);
    const std::optional<SvgFileChoice> choice =
        chooseSvgFile(&m_canvas, _("Place a Badge Overlay"), wxEmptyString, wxEmptyString, SvgFileUse::open);
    if (!choice)
        return;
    // A file that cannot be read or is no SVG is passed over without a word, as a dropped one is.
    const SanitizeResult clean = LoadAndSanitizeSVG(choice->path);
    if (clean.svg().empty() || !m_canvas.isDocumentLoaded())
        return;
    m_history.executeCommand(std::make_unique<InsertSvgFileCommand>(*m_canvas.document().getLunaDocument(), clean.svg(),
                                                                    placedGroupName(choice->path), true));
}

void BadgeCommands::runChain(bool cutout)
{
    stopPenDrawing(m_host, m_canvas);
    qbSvgDocument& document = m_canvas.document();
    const std::optional<double> size =
        cutout ? runActionCutoutDialog(&m_canvas, gCutoutRemembered, document.getIntrinsicWidth(),
                                       document.getIntrinsicHeight())
               : runActionShadowDialog(&m_canvas, gShadowRemembered, document.getIntrinsicWidth(),
                                       document.getIntrinsicHeight());
    if (!size || !m_canvas.isDocumentLoaded())
        return;
    UndoManager::Chain steps(m_history);
    // Every step rebuilds the list; its thumbnails are made once, for the final tree, and
    // before the chain's message (if any) shows at the chain's end.
    ElementListPanel::ThumbnailHold thumbnails(m_list);
    BadgeChain chain(m_canvas.document(), m_list, steps, m_lastRun);
    if (chain.buildMergedCopy(float(*size)))
        cutout ? chain.cutOut() : chain.castShadow();
}

void BadgeCommands::bind(ActionHandlers& handlers)
{
    handlers.on(kCmdAddBadgeOverlay, [this] { addBadgeOverlay(); });
    handlers.on(kCmdBadgeOverlayCutout, [this] { cutout(); });
    handlers.on(kCmdBadgeOverlayShadow, [this] { shadow(); });
}
