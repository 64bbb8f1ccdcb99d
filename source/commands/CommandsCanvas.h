#pragma once
// Changing the size of the icon: ResizeCanvasCommand changes only the canvas (the root's size
// and view box); ResizeIconCommand also scales every element, stroke widths included, from
// the old canvas to the new one. A root with a width stays in fixed-size form (width, height
// and view box written); one without stays responsive (view box only).
#include "Command.h"
#include "CommandsResize.h"
#include "Utils.h"

#include "document.h"

#include <memory>
#include <string>
#include <vector>

// The root's width, height and viewBox texts as the first run found them, for an exact undo
// (the canvas writer rounds to whole numbers and writes "px").
class RootSizeTexts {
public:
    void read(const wxlunasvg::Document& document);
    void restore(wxlunasvg::Document& document) const;
    bool isRead() const { return m_read; }

private:
    struct Stored {
        std::string text;
        bool present = false;
    };
    Stored m_width, m_height, m_viewBox;
    bool m_read = false;
};

// Whether a requested canvas side can be used: finite, at least 1 and at most the
// sanitiser's largest dimension.
bool isUsableCanvasSide(float side);

class ResizeCanvasCommand : public Command {
public:
    // Reads whether the root has a width (fixed size); changes nothing.
    ResizeCanvasCommand(wxlunasvg::Document& document, float width, float height);

    // The first run records the old size and the root's texts. A size that is not usable
    // (isUsableCanvasSide) changes nothing.
    Result<Effect> execute() override;
    // Puts the root's texts back as the first run found them.
    void undo() override;
    void updateUI() override;

private:
    wxlunasvg::Document& m_document;
    float m_newWidth, m_newHeight;
    bool m_fixedSize;
    RootSizeTexts m_rootTexts;
};

class ResizeIconCommand : public Command {
public:
    // `elements`: the elements to scale (the main window passes every element except groups
    // and the root). Changes nothing.
    ResizeIconCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements, float width,
                      float height);

    // As ResizeCanvasCommand, then the elements are mapped from the old canvas (the root's view
    // box, or the laid-out size) onto the new one by a ResizeCommand made on the first run from
    // snapshots and exact boxes taken then. An old canvas without width or height gives no
    // scale: only the canvas changes.
    Result<Effect> execute() override;
    void undo() override;
    void updateUI() override;

private:
    wxlunasvg::Document& m_document;
    float m_newWidth, m_newHeight;
    // What the elements filled before the first run; unusable without width or height.
    floatBox m_oldCanvas;
    bool m_scalable = false;
    bool m_fixedSize;
    RootSizeTexts m_rootTexts;
    std::vector<wxlunasvg::Element> m_elements;
    std::unique_ptr<ResizeCommand> m_inner;
};
