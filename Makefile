# The README's commands. Each installs what it needs, then builds with CMake.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The test build (and so CI) turns every compiler warning into an error.
WERROR ?= OFF

.PHONY: all run program test bench stress fuzz build package assets translations style deps-run deps-package deps-test deps-bench deps-tools test-asan clean windows windows-test deps-windows web web-serve web-test web-bench deps-web web-npm

all: build

deps-run:
	@scripts/install-deps.sh run
deps-package:
	@scripts/install-deps.sh package
deps-test:
	@scripts/install-deps.sh test
deps-bench:
	@scripts/install-deps.sh bench
deps-tools:
	@scripts/install-deps.sh tools
deps-windows:
	@scripts/install-deps.sh windows
deps-web:
	@scripts/install-deps.sh web

# The program alone needs no test packages; the tests are switched on by
# `make test` and `make build`.
build: deps-test
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DPLENORA_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, with only the packages it needs.
program: deps-run
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DPLENORA_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target Plenora

run: program
	$(BUILD)/app/Plenora

# The Debian package (the standard layout under /usr) and the portable
# folder's .tar.gz, both from the program's build.
package: deps-package
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DPLENORA_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target Plenora
	rm -f $(BUILD)/packages/*.deb $(BUILD)/packages/*.tar.gz
	cd $(BUILD) && cpack
	@echo "The packages:"
	@ls -1 $(abspath $(BUILD))/packages/*.deb $(abspath $(BUILD))/packages/*.tar.gz

# Every test: the normal build (unit, widget and real-window tests), the unit
# and widget tests again under AddressSanitizer and UBSan, a short run of
# each fuzz target on its committed corpus, and the Windows build's tests and
# packages under Wine (the first run builds Qt for Windows into its cache).
test: deps-test
	$(MAKE) build WERROR=ON
	cd $(BUILD) && ctest --output-on-failure
	$(MAKE) test-asan
	scripts/run-fuzz.sh 10
	$(MAKE) web-test
	$(MAKE) windows-test

# The Windows program, cross-built with MinGW-w64, and its two packages: the
# portable folder's .zip and the installer. Qt for Windows is built from
# Debian's source once, into a cache outside the clone (scripts/build-qt-windows.sh).
WINDOWS_BUILD ?= build-windows
WINDOWS_TESTS ?= OFF
windows: deps-windows deps-run
	cmake -S . -B build-host -G Ninja $(CMAKE_FLAGS) -DPLENORA_TESTS=OFF
	cmake --build build-host -j $(JOBS) --target embed_pictures
	JOBS=$(JOBS) scripts/build-qt-windows.sh >build-host/qt-windows-prefix
	qt=$$(cat build-host/qt-windows-prefix) && \
	{ test -f "$$qt/lib/cmake/Qt6/qt.toolchain.cmake" || { echo "no Qt for Windows in '$$qt'" >&2; exit 1; }; } && \
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake \
		-DPLENORA_EMBED_PICTURES=$(abspath build-host)/tools/embed_pictures/embed_pictures \
		-DPLENORA_TESTS=$(WINDOWS_TESTS) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	rm -f $(WINDOWS_BUILD)/packages/*.zip $(WINDOWS_BUILD)/packages/*.exe
	cd $(WINDOWS_BUILD) && cpack
	@echo "The Windows packages:"
	@ls -1 $(abspath $(WINDOWS_BUILD))/packages/*.zip $(abspath $(WINDOWS_BUILD))/packages/*.exe

# The Windows build's unit and widget tests under Wine, and its packages on a
# real X display under Wine.
windows-test:
	$(MAKE) windows WINDOWS_TESTS=ON WERROR=ON
	cd $(WINDOWS_BUILD) && ctest --output-on-failure

test-asan:
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLENORA_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -L 'unit|widget'

fuzz: deps-test
	scripts/run-fuzz.sh 300

# The bench build: Release, with the benchmarks and the first-paint report,
# without the tests.
bench: deps-bench
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLENORA_BENCH=ON -DPLENORA_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	bench/run.sh build-bench

# The long kill and race loops of the settings file's saves: 1,000 random
# kills per scene, 500 rounds of two users saving at once per lock row.
stress: build
	/usr/bin/python3 -B tests/platform/save_table.py $(BUILD)/tests/settings_saver --long

# Brings the translation sources (translations/*.ts) in step with the code
# with lupdate: new texts come in unfinished, removed ones go.
translations: build
	cmake --build $(BUILD) --target update_translations

# Redraws the committed pictures under assets/ with the drawing tool.
assets: deps-tools
	cmake -S tools/draw_assets -B build-tools -G Ninja
	cmake --build build-tools -j $(JOBS)
	build-tools/draw_assets assets translations

# The formatting and static checks that CI runs first.
style: deps-test deps-web
	scripts/check-style.sh

# The web page: a static folder, $(WEB_BUILD)/site/, that any web server can
# host. Debian's emscripten builds the model; its tools need Debian's node
# modules (NODE_PATH) whichever node is first in PATH.
WEB_BUILD ?= build-web
WEB_ENV = NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
web: deps-web
	$(WEB_ENV) emcmake cmake -S web -B $(WEB_BUILD)/model -G Ninja -DCMAKE_BUILD_TYPE=Release
	$(WEB_ENV) cmake --build $(WEB_BUILD)/model -j $(JOBS)
	web/build-site.sh $(WEB_BUILD)/model $(WEB_BUILD)/site

# Serves the site on this machine only: http://127.0.0.1:8035/
WEB_PORT ?= 8035
web-serve: web
	/usr/bin/python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

# The npm packages of the page's tests and style check, as package-lock.json
# pins them; never a browser download (Debian's Chromium serves).
web-npm: deps-web
	cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund

# The page in Debian's headless Chromium against the desktop's texts (the
# native web_reference tool prints them).
web-test: web web-npm
	cmake -S web -B $(WEB_BUILD)/reference -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WEB_BUILD)/reference -j $(JOBS)
	node web/tests/run.mjs $(WEB_BUILD)

# The page's sizes and first paint beside a static page with the picture.
web-bench: web web-npm
	node web/bench/run.mjs $(WEB_BUILD)

clean:
	rm -rf $(BUILD) build-host build-bench build-asan build-fuzz build-tools build-tidy $(WINDOWS_BUILD) $(WEB_BUILD)
