/*
 * Shows the six coefficients of a matrix in two rows of three fields and returns the edited
 * matrix. The runner pairs each field with its remembered float, and uses that one table both to
 * preset the fields and to store them after OK.
 */
#include "DialogsMatrix.h"

#include "UtilsInterface.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <array>

MatrixDialog::MatrixDialog(wxWindow* parent) : ParameterDialog(parent, wxTRANSLATE("Matrix Transformation"))
{
    NumberRow coefficient;
    coefficient.min = -1000.0;
    coefficient.max = 1000.0;
    coefficient.initial = 1.0;
    coefficient.increment = 0.01;
    coefficient.digits = 2;
    coefficient.fieldWidth = 70;
    // Taking the captions as a reference to an array of exactly three makes a wrong count a
    // compile error.
    auto addRow = [&](const char* const(&captions)[3]) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->AddSpacer(ScreenScale(10));
        wxSpinCtrlDouble* fields[3];
        for (int i = 0; i < 3; ++i) {
            line->Add(makeCaption(captions[i], 20), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, ScreenScale(5));
            fields[i] = makeNumberField(coefficient);
            line->Add(fields[i], 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, ScreenScale(20));
            watchNumberField(fields[i], captions[i]);
        }
        line->AddSpacer(ScreenScale(10));
        topSizer()->Add(line, 0, wxEXPAND | wxALL, ScreenScale(10));
        return std::array<wxSpinCtrlDouble*, 3>{fields[0], fields[1], fields[2]};
    };
    // The rows run A, C, E and B, D, F, so the letters go down the columns; the assignments below
    // must follow that order or coefficients would swap places.
    const auto first = addRow({"A:", "C:", "E:"});
    const auto second = addRow({"B:", "D:", "F:"});
    spinA = first[0];
    spinC = first[1];
    spinE = first[2];
    spinB = second[0];
    spinD = second[1];
    spinF = second[2];
    addButtonRow();
    finishLayout(spinA);
}

std::optional<qbMatrix> runMatrixDialog(wxWindow* parent, MatrixRemembered& remembered)
{
    MatrixDialog dialog(parent);
    struct Pair {
        wxSpinCtrlDouble* field;
        float* value;
    };
    const Pair pairs[] = {{dialog.spinA, &remembered.a}, {dialog.spinB, &remembered.b}, {dialog.spinC, &remembered.c},
                          {dialog.spinD, &remembered.d}, {dialog.spinE, &remembered.e}, {dialog.spinF, &remembered.f}};
    // Replaces the initial 1.0 that all six fields share.
    for (const Pair& pair : pairs)
        pair.field->SetValue(*pair.value);
    if (!dialog.runCentredOnParent())
        return std::nullopt;
    // Runs only after OK, so cancelling keeps the remembered coefficients.
    for (const Pair& pair : pairs)
        *pair.value = static_cast<float>(pair.field->GetValue());
    return matrixOf(remembered);
}
