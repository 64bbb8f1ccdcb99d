# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD_TYPE ?= RelWithDebInfo
BUILD_DIR ?= build
SANITIZE ?= OFF
JOBS ?= $(shell nproc)
FILE ?=

.PHONY: deps configure build run test test-asan test-asan-core test-asan-windows clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTRELLISFORM_SANITIZE=$(SANITIZE)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	$(BUILD_DIR)/source/trellisform $(FILE)

test: build
	cd $(BUILD_DIR) && GTK_OVERLAY_SCROLLING=0 ctest --output-on-failure -j$(JOBS)

# The window-free libraries and their test binaries only, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; leaks are checked when each test binary exits, so an ownership
# fault of the commands (a node freed twice, used after it was freed, or never freed) fails
# the run. CI runs this after `make test`.
test-asan-core:
	$(MAKE) configure BUILD_DIR=build-asan BUILD_TYPE=Debug SANITIZE=ON
	cmake --build build-asan -j$(JOBS) --target window_free_tests
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j$(JOBS) -LE window

# The window tests of the canvas, the element list, the tools and the style bar (workspace_tests)
# under the same sanitizers, on the virtual display. The toolkit's own libraries are not built
# with the sanitizer and keep caches for the life of the process, so leaks are not checked here;
# a use after free, a double free or an overflow in our code fails the run. CI runs this after
# test-asan-core; the other window layers stay with the plain build to keep CI short.
test-asan-windows:
	$(MAKE) configure BUILD_DIR=build-asan BUILD_TYPE=Debug SANITIZE=ON
	cmake --build build-asan -j$(JOBS) --target workspace_tests
	cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 GTK_OVERLAY_SCROLLING=0 \
		ctest --output-on-failure -j$(JOBS) -R '^workspace_tests\.'

test-asan: test-asan-core test-asan-windows

clean:
	rm -rf build build-asan
