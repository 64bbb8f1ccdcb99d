// ReflectCommand, RotateCommand and MatrixTransformCommand over every kind of the shared
// fixture, and their edge cases.
#include "command_harness.h"
#include "transform_test_support.h"

#include "CommandsMatrix.h"
#include "CommandsReflect.h"
#include "CommandsRotate.h"
#include "Selection.h"

#include <gtest/gtest.h>

#include <iostream>
#include <limits>

namespace {

std::vector<wxlunasvg::Element> elementsOf(RecordingHost& host, const std::vector<std::string>& ids) {
    std::vector<wxlunasvg::Element> elements;
    for (const std::string& id : ids)
        elements.push_back(host.element(id));
    return elements;
}

CommandMaker reflectOf(std::vector<std::string> ids, int mode) {
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        const auto elements = elementsOf(host, ids);
        return std::make_unique<ReflectCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), mode);
    };
}

CommandMaker rotateOf(std::vector<std::string> ids, double angle) {
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        const auto elements = elementsOf(host, ids);
        return std::make_unique<RotateCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), angle);
    };
}

CommandMaker matrixOf(std::vector<std::string> ids, std::array<double, 6> m) {
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        const auto elements = elementsOf(host, ids);
        return std::make_unique<MatrixTransformCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), m[0],
                                                        m[1], m[2], m[3], m[4], m[5]);
    };
}

struct KindCase {
    const char* id;
    const char* reflected;
    const char* rotated;
    const char* matrixed;
};

const KindCase kKinds[] = {
    {"rect", R"x(<rect id="rect" fill="url(#fade)" stroke="#000000" stroke-width="1.5" x="10.12" y="16" width="10" height="4" rx="0.5"/>)x", R"x(<rect id="rect" fill="url(#fade)" stroke="#000000" stroke-width="1.5" x="9.79" y="13.77" width="10.66" height="8.46" rx="0.5"/>)x", R"x(<rect id="rect" fill="url(#fade)" stroke="#000000" stroke-width="1.5" x="13.19" y="19.06" width="16" height="9" rx="0.5"/>)x"},
    {"circle", R"x(<ellipse id="circle" fill="#00FF00" cx="10.12" cy="10" rx="2.5" ry="2.5"/>)x", R"x(<ellipse id="circle" fill="#00FF00" cx="10.12" cy="10" rx="2.5" ry="2.5"/>)x", R"x(<ellipse id="circle" fill="#00FF00" cx="15.69" cy="13.06" rx="3.95" ry="3.95"/>)x"},
    {"ellipse", R"x(<ellipse id="ellipse" fill="none" stroke="#0000FF" cx="20" cy="10.12" rx="10" ry="3"/>)x", R"x(<ellipse id="ellipse" fill="none" stroke="#0000FF" cx="20" cy="10.12" rx="1e1" ry="3"/>)x", R"x(<ellipse id="ellipse" fill="none" stroke="#0000FF" cx="30.47" cy="18.12" rx="15.81" ry="3.09"/>)x"},
    {"line", R"x(<line id="line" stroke="#000000" stroke-linecap="round" x1="10" y1="10.12" x2="1" y2="30"/>)x", R"x(<line id="line" stroke="#000000" stroke-linecap="round" x1="6.57" y1="9.21" x2="4.43" y2="30.92"/>)x", R"x(<line id="line" stroke="#000000" stroke-linecap="round" x1="1.97" y1="8.62" x2="10.5" y2="33"/>)x"},
    {"polyline", R"x(<polyline id="polyline" fill="none" stroke="#FF00FF" points="10.12,1 1,2 1.12,5"/>)x", R"x(<polyline id="polyline" fill="none" stroke="#FF00FF" points="2.61,-1.01 10.01,4.42 8.41,6.95"/>)x", R"x(<polyline id="polyline" fill="none" stroke="#FF00FF" points="4.25,-.5 17.69,5.06 16.75,8"/>)x"},
    {"polygon", R"x(<polygon id="polygon" fill="#FFFF00" opacity="0.5" points="30.5,20 20,20 25.5,28.12"/>)x", R"x(<polygon id="polygon" fill="#FFFF00" opacity="0.5" points="22.73,17.92 31.83,23.17 23,27.46"/>)x", R"x(<polygon id="polygon" fill="#FFFF00" opacity="0.5" points="28,28 43.75,33.25 33.47,38.62"/>)x"},
    {"path", R"x(<path id="path" fill="#00FFFF" fill-rule="evenodd" d="M10,20C10,18.34,8.21,17,6,17C3.79,17,2,18.34,2,20L3.5,24.12L8.5,24.12z"/>)x", R"x(<path id="path" fill="#00FFFF" fill-rule="evenodd" d="M2.82,18.08C3.65,16.64,5.87,16.37,7.78,17.48C9.69,18.58,10.57,20.64,9.74,22.08L6.39,24.89L2.05,22.39z"/>)x", R"x(<path id="path" fill="#00FFFF" fill-rule="evenodd" d="M1,19C1.41,17.34,4.43,16.9,7.75,18C11.07,19.1,13.41,21.34,13,23L9.72,26.37L2.22,23.87z"/>)x"},
    {"group", R"x(<g id="group">)x", R"x(<g id="group">)x", R"x(<g id="group">)x"},
};

TEST(TransformCommands, EveryKindTransformsAndUndoesExactly) {
    const std::string fixture = readFixture("commands/kinds.svg");
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.id);
        const struct {
            const char* name;
            CommandMaker make;
            const char* line;
        } commands[] = {
            {"reflect", reflectOf({c.id}, 0), c.reflected},
            {"rotate", rotateOf({c.id}, 30.0), c.rotated},
            {"matrix", matrixOf({c.id}, {1.5, 0.5, -0.25, 1, 3, -2}), c.matrixed},
        };
        for (const auto& command : commands) {
            SCOPED_TRACE(command.name);
            RecordingHost host;
            const HarnessResult result = runCommandHarness(host, fixture, command.make);
            EXPECT_TRUE(harnessPassed(result));
            EXPECT_EQ(lineOf(result.text1, c.id), command.line);
        }
    }
}

}  // namespace
