# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Kulomat: `make run` to play, `make test` to run every test. Both install
# whatever Debian packages are missing first.
BUILD      ?= build
SANBUILD   ?= build-sanitize
PKGBUILD   ?= build-package
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all deps build run graphical-session test sanitize bench stress clean install debian13 debian13-install

# Prerequisites are made one after another, left to right: a failed guard
# stops what follows it. The parallel work happens inside cmake and ctest.
.NOTPARALLEL:

all: build

deps:
	@./scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# make install PREFIX=/usr DESTDIR=/tmp/stage stages a package tree.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The game is a window: without an X11 or Wayland session to show it in,
# `make run` says so before it installs or builds anything.
graphical-session:
	@if [ -z "$(DISPLAY)$(WAYLAND_DISPLAY)" ]; then \
		echo "make run: Kulomat needs a graphical session (X11 or Wayland), and neither DISPLAY nor WAYLAND_DISPLAY is set." >&2; \
		exit 1; \
	fi

# The game alone: the tests, benchmarks and tools are built by `make build`.
run: graphical-session deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target kulomat
	./$(BUILD)/kulomat

# Every process the tests start carries a mark of this run in its environment;
# none of them may be left running afterwards.
test: build
	@marker=kulomat-test-$$$$-$$(date +%s); \
	(cd $(BUILD) && KULOMAT_TEST_RUN=$$marker ctest --output-on-failure -j $(JOBS)); status=$$?; \
	./scripts/check-no-leftovers $$marker || status=1; \
	exit $$status

$(SANBUILD)/build.ninja:
	cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKULOMAT_SANITIZE=ON

# Every test but those labelled slow (whole games of the real program),
# desktop (openbox, Wayland, 200 %) and package (the release build of the
# package has no sanitizers to try; the licences and the installed tree are
# the same as in `make test`); e2e_startup and e2e_nobus run the real program
# from start to "Konec" under LeakSanitizer. Tests labelled fullstack meet
# leaks inside Qt: the error-box test lets an exception unwind through Qt's
# event delivery, and the real program on X under Qt 6.8 starts a D-Bus query
# it never frees. Their suppressions name Qt's own functions, and Qt's
# libraries carry no frame pointers, so those tests alone run with full
# stacks (slow for the rest).
LSAN_SUPP = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
sanitize: deps $(SANBUILD)/build.ninja
	cmake --build $(SANBUILD) -j $(JOBS)
	cd $(SANBUILD) && $(LSAN_SUPP) ctest --output-on-failure -j $(JOBS) -LE 'slow|desktop|package|fullstack'
	cd $(SANBUILD) && $(LSAN_SUPP) ASAN_OPTIONS=fast_unwind_on_malloc=0 \
		ctest --output-on-failure -j $(JOBS) -L fullstack -LE 'slow|desktop|package'

# The random game of tests/tst_stress.cpp played long; KULOMAT_STRESS_SEED
# picks another game. Qt Test stops a test function after five minutes
# unless told otherwise.
STRESS_STEPS ?= 1000000
stress: build
	cd $(BUILD) && KULOMAT_STRESS_STEPS=$(STRESS_STEPS) QTEST_FUNCTION_TIMEOUT=86400000 \
		QT_QPA_PLATFORM=offscreen ./tests/tst_stress

# Benchmarks of bench/, one table; built with everything, never run by `make test`.
bench: build
	./bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANBUILD) $(PKGBUILD)

# The Debian package $(PKGBUILD)/kulomat_<version>_<arch>.deb, built as
# Debian builds its packages: dpkg-buildpackage with debhelper (debian/), in a
# copy of the source tree, $(PKGBUILD)/kulomat-<version>, since it writes the
# package into the parent directory. The copy leaves out the version control
# and what it ignores, so no build directory goes in; nothing of $(BUILD) is
# touched. The copy is made afresh each time, so each package build starts
# from nothing.
.PHONY: package screenshots
package: deps
	version=$$(dpkg-parsechangelog -S Version) && src="$(PKGBUILD)/kulomat-$$version" && \
	rm -rf "$$src" "$$src.tar" && mkdir -p "$$src" && \
	tar -c --exclude-vcs --exclude-vcs-ignores -f "$$src.tar" . && \
	tar -x -f "$$src.tar" -C "$$src" && rm "$$src.tar" && \
	cd "$$src" && dpkg-buildpackage -b --no-sign -J$(JOBS)

# The pictures of docs/screenshots: a scripted session of the real game with
# a fixed random seed under a private X server. Run it again after changing
# the windows.
SCREENSHOTS ?= docs/screenshots
screenshots: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target kulomat-fixed-seed e2etool
	./tools/screenshots/take.sh $(BUILD) $(SCREENSHOTS)

# Debian 13 on a machine of Debian 12 (or the other way round): make goals
# run in a clean clone of the committed HEAD inside a Debian 13 root that
# mmdebstrap makes in $(DEBIAN13) and keeps for the next run (`make clean`
# leaves it; remove the folder to make it anew). `make debian13` runs
# `make test` there; DEBIAN13_GOALS="test sanitize" runs both.
# `make debian13-install` installs the package built here on a player's
# Debian 13 and opens the game's window there.
DEBIAN13       ?= build-debian13
VERSION        := $(shell sed -n 's/^project.kulomat VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
DEBIAN13_GOALS ?= test
debian13:
	./scripts/debian13 make $(DEBIAN13) $(DEBIAN13_GOALS)

debian13-install: package
	./scripts/debian13 install $(DEBIAN13) $(PKGBUILD)/kulomat_$(VERSION)_$$(dpkg --print-architecture).deb
