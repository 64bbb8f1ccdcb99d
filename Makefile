# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD_TYPE ?= RelWithDebInfo
BUILD_DIR ?= build
SANITIZE ?= OFF
JOBS ?= $(shell nproc)
FILE ?=
# More cache settings for the configure step (CI sets some in .ci/run).
CMAKE_OPTIONS ?=

.PHONY: deps configure build run test build-asan test-asan test-asan-windows clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTRELLISFORM_SANITIZE=$(SANITIZE) $(CMAKE_OPTIONS)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	$(BUILD_DIR)/source/trellisform $(FILE)

# CTest reports a test that skipped as skipped; under CI (CI=true), where every reader, tool
# and font the tests look for is installed, a skipped test fails the run after CTest's summary.
CI_SKIPS = if [ "$(CI)" = "true" ]; then python3 scripts/fail-on-skipped-tests.py $(1)/ctest-results$(2).xml; fi

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS) --output-junit ctest-results.xml
	@$(call CI_SKIPS,$(BUILD_DIR))

# The window-free libraries with their tests, and the window tests of the canvas, the element
# list, the tools and the style bar (workspace_tests, on the virtual display), built with
# AddressSanitizer and UndefinedBehaviorSanitizer; the window-free test binaries check leaks when
# they exit, so an ownership fault of the commands (a node freed twice, used after it was freed,
# or never freed) fails the run. The icon-set comparisons through the outside renderer are left
# out here: its verdict on our text does not change under the sanitizers, and our reading and
# writing of every theme icon still runs under them (the random histories and the sanitiser's
# icon test). So is the offset of every theme icon measured against the outside geometry library,
# far too slow unoptimised; Offset's own code still runs under them on the shapes of the same
# check. So are the checks of the source tree (label source_tree), which read no built code. CI
# runs this after `make test`.
build-asan:
	$(MAKE) configure BUILD_DIR=build-asan BUILD_TYPE=Debug SANITIZE=ON
	cmake --build build-asan -j$(JOBS) --target window_free_tests workspace_tests

# Memory the tests free stays with the process rather than being handed back to the system
# every few seconds (allocator_release_to_os_interval_ms): no check changes, and the kernel's
# share of the allocation-heavy entries drops by a fifth or more.
test-asan: build-asan
	cd build-asan && ASAN_OPTIONS=detect_leaks=1:allocator_release_to_os_interval_ms=-1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j$(JOBS) -LE 'window|source_tree' -E '^(DocumentFidelity\.Adwaita|OffsetFidelity/EveryFilledAdwaita|OffsetFidelity\.SeededRandomShapes)' --output-junit ctest-results.xml
	@$(call CI_SKIPS,build-asan)

# The window tests of the interface pieces, the dialogs and the main window (ui_tests,
# dialogs_tests, app_tests, with the real program's tests) in the same sanitizer build. They
# take longer than CI's time allows, so they run by hand: before handing over work that changed
# window code in source/ui, source/dialogs or source/app. Leaks are not checked (the toolkit
# keeps caches for the life of the process); a use after free, a double free or an overflow
# fails the run.
test-asan-windows:
	$(MAKE) configure BUILD_DIR=build-asan BUILD_TYPE=Debug SANITIZE=ON
	cmake --build build-asan -j$(JOBS) --target ui_tests dialogs_tests app_tests
	cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:suppressions=$(CURDIR)/scripts/ubsan-windows.supp \
		ctest --output-on-failure -j$(JOBS) -L '^window$$' --output-junit ctest-results-windows.xml
	@$(call CI_SKIPS,build-asan,-windows)

clean:
	rm -rf build build-asan
