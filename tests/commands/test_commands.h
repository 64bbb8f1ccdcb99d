#pragma once
// Commands that exist only for the tests of the manager and the harness.
#include "Command.h"
#include "EditorHost.h"
#include "ElementAttributes.h"
#include "SvgDocument.h"

#include "document.h"
#include "svgelement.h"

#include <string>
#include <utility>
#include <vector>

// Writes one attribute on its elements; undo restores each element from its snapshot.
// Mismatched or empty lists make it do nothing. Its destructor appends its label to `log`.
// updateUI only repaints the canvas, so that the manager's own calls stand out.
class SetAttributeTestCommand : public Command {
public:
    SetAttributeTestCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                            std::string name, std::string value, std::vector<std::string>* log = nullptr,
                            std::string label = std::string())
        : m_elements(std::move(elements)), m_snapshots(std::move(snapshots)), m_name(std::move(name)),
          m_value(std::move(value)), m_log(log), m_label(std::move(label))
    {}
    ~SetAttributeTestCommand() override
    {
        if (m_log)
            m_log->push_back(m_label);
    }

    Result<Effect> execute() override
    {
        if (!fits())
            return Effect::changed;
        for (wxlunasvg::Element& element : m_elements)
            element.setAttribute(m_name, m_value);
        return Effect::changed;
    }
    void undo() override
    {
        if (!fits())
            return;
        for (std::size_t i = 0; i < m_elements.size(); ++i)
            restore(m_elements[i].element(), m_snapshots[i]);
    }
    void updateUI() override
    {
        if (EditorHost* host = getEditorHost())
            host->canvasRepaint();
    }

protected:
    virtual void restore(wxlunasvg::SVGElement* element, const ElementAttributes& snapshot)
    {
        snapshot.restoreToElement(element);
    }
    const std::string& name() const { return m_name; }

private:
    bool fits() const { return !m_elements.empty() && m_elements.size() == m_snapshots.size(); }

    std::vector<wxlunasvg::Element> m_elements;
    std::vector<ElementAttributes> m_snapshots;
    std::string m_name;
    std::string m_value;
    std::vector<std::string>* m_log;
    std::string m_label;
};

// A planted fault: undo writes the attribute's old geometry text back with its last digit
// dropped ("10.125" becomes "10.12").
class DropDigitOnUndoCommand : public SetAttributeTestCommand {
public:
    using SetAttributeTestCommand::SetAttributeTestCommand;

protected:
    void restore(wxlunasvg::SVGElement* element, const ElementAttributes& snapshot) override
    {
        snapshot.restoreToElement(element);
        std::string text = element->getAttribute(name());
        if (!text.empty())
            text.pop_back();
        element->setAttribute(name(), text);
    }
};
