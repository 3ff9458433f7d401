# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Kulomat: `make run` to play, `make test` to run every test. Each goal first
# installs the Debian packages it needs that are missing (scripts/install-deps):
# `make run` what building and playing need, `make test` the test tools too,
# `make package` the packaging tools.
BUILD      ?= build
SANBUILD   ?= build-sanitize
PKGBUILD   ?= build-package
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all deps deps-run deps-test deps-package build run graphical-session test sanitize bench stress clean install

# Prerequisites are made one after another, left to right: a failed guard
# stops what follows it. The parallel work happens inside cmake and ctest.
.NOTPARALLEL:

all: build

# `make deps` installs everything any goal needs.
deps: deps-test
deps-run deps-test deps-package:
	@./scripts/install-deps $(@:deps-%=%)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

# Configured again each time (a second or two): what a test or tool needs is
# looked for at configure time, and may have come since the last build, when
# `make run` had installed less.
build: deps-test $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) >/dev/null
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
run: graphical-session deps-run $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target kulomat
	./$(BUILD)/kulomat

# Every process the tests start carries a mark of this run in its environment;
# none of them may be left running afterwards. The tests' temporary files go
# into a directory of this run (TMPDIR), removed when the run ends, also when
# it is interrupted: nothing of an interrupted tst_package's package build
# stays behind. Only after failed tests is it kept, with what they kept to
# show why (the screenshots test's pictures), and named. CTest runs the tests that failed last time first; after an
# interrupted run that is tst_package, which runs alone for a minute or more,
# so its list is dropped and every run starts in the usual order.
test: build
	@marker=kulomat-test-$$$$-$$(date +%s); \
	scratch=$$(mktemp -d "$${TMPDIR:-/tmp}/kulomat-test.XXXXXX"); \
	trap 'rm -rf "$$scratch"' EXIT; trap 'exit 130' INT; trap 'exit 143' TERM; trap 'exit 129' HUP; \
	[ ! -f $(BUILD)/Testing/Temporary/CTestCostData.txt ] || \
		sed -i '/^---$$/,$$d' $(BUILD)/Testing/Temporary/CTestCostData.txt; \
	(cd $(BUILD) && TMPDIR=$$scratch KULOMAT_TEST_RUN=$$marker ctest --output-on-failure -j $(JOBS)); status=$$?; \
	./scripts/check-no-leftovers $$marker || status=1; \
	if [ $$status -ne 0 ] && [ -n "$$(ls -A "$$scratch")" ]; then \
		trap - EXIT; echo "make test: what the failed tests kept is in $$scratch"; \
	fi; \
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
sanitize: deps-test $(SANBUILD)/build.ninja
	cmake -S . -B $(SANBUILD) >/dev/null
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

# The Debian source and binary packages in $(PKGBUILD), built as Debian
# builds its packages: the upstream tarball kulomat_<version>.orig.tar.xz,
# the source tree without debian/, the version control and what it ignores
# (so no build directory goes in), packed reproducibly (names sorted, owner
# root, every time the last commit's); then dpkg-buildpackage with debhelper
# in a copy of the tree with debian/, $(PKGBUILD)/kulomat-<version>, which
# makes the source package (.dsc, .debian.tar.xz) and the binary packages
# (.deb), and runs the tests that need no display unless
# DEB_BUILD_OPTIONS=nocheck. lintian then checks all of them (--pedantic, no
# error or warning). One warning is expected until the package is uploaded:
# the first upload of a new package closes its ITP ("intent to package") bug
# in Debian's bug tracker, whose number goes into debian/changelog then, and
# lintian warns of a first entry that closes none
# (initial-upload-closes-no-bugs); that tag alone is left out. Nothing of $(BUILD) is touched; everything is made
# afresh, so each package build starts from nothing.
.PHONY: package screenshots
package: deps-package
	version=$$(dpkg-parsechangelog -S Version) && upstream=$${version%-*} && \
	src="$(PKGBUILD)/kulomat-$$upstream" && orig="$(PKGBUILD)/kulomat_$$upstream.orig.tar.xz" && \
	rm -rf "$$src" "$(PKGBUILD)"/kulomat_* "$(PKGBUILD)"/kulomat-dbgsym_* && mkdir -p "$$src" && \
	mtime=$$(git log -1 --format=@%ct 2>/dev/null || date -r debian/changelog +@%s) && \
	tar -c --exclude-vcs --exclude-vcs-ignores --exclude=./debian --sort=name --owner=0 --group=0 \
		--numeric-owner --mtime="$$mtime" --transform="s,^\.,kulomat-$$upstream," -f - . | \
		xz -6 -T1 >"$$orig" && \
	tar -x -f "$$orig" -C "$(PKGBUILD)" && \
	tar -c --exclude-vcs --exclude-vcs-ignores -f - debian | tar -x -f - -C "$$src" && \
	(cd "$$src" && dpkg-buildpackage --no-sign -J$(JOBS)) && \
	lintian --pedantic --display-info --no-cfg --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs \
		"$(PKGBUILD)/kulomat_$${version}_$$(dpkg --print-architecture).changes"

# The pictures of docs/screenshots: a scripted session of the real game with
# a fixed random seed under a private X server. Run it again after changing
# the windows. The texts' pixels are the font rasteriser's: the pictures go
# into docs/screenshots where its file "rasterisers" names this system's
# rasteriser, else into docs/screenshots/<rasteriser> (freetype-2.14.3), where
# the screenshots test looks for them. `make references` also draws the
# pictures with text of tst_hidpi, into tests/data/pictures or its
# subdirectory of the rasteriser, the same way.
# refdir BASE: the directory of the references for this rasteriser in BASE.
refdir = name=$$($(BUILD)/tests/e2e/e2etool rasteriser | sed -n 1p); \
	slug=$$($(BUILD)/tests/e2e/e2etool rasteriser | sed -n 2p); \
	if [ ! -d $(1)/$$slug ] && grep -qxF "$$name" $(1)/rasterisers; then echo $(1); else echo $(1)/$$slug; fi
.PHONY: references
screenshots: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target kulomat-fixed-seed e2etool
	dir=$$($(call refdir,docs/screenshots)) && echo "make screenshots: into $$dir" && \
	./tools/screenshots/take.sh $(BUILD) $${SCREENSHOTS:-$$dir}

references: screenshots
	cmake --build $(BUILD) -j $(JOBS) --target tst_hidpi
	dir=$$($(call refdir,tests/data/pictures)) && echo "make references: into $$dir" && \
	(cd $(BUILD) && KULOMAT_WRITE_REFERENCES=$(CURDIR)/$$dir ctest -R '^tst_hidpi$$' >/dev/null)

# Other Debian releases on this machine, Debian 13 (trixie) and unstable
# (sid): make goals run in a clean clone of the committed HEAD inside a root
# of that release that mmdebstrap makes from the Debian mirror of this
# machine's apt sources (scripts/debian-root). The bare root is kept in
# $(ROOTS)/<release> for the next run (`make clean` leaves it; a root made
# otherwise, or cut short, is made again); what a run installs is thrown away
# after it, so each run installs from nothing, as on a new machine.
#   make debian13 / make sid              `make test` there; DEBIAN13_GOALS,
#                                         SID_GOALS="test sanitize package"
#                                         run those goals instead
#   make debian13-install                 the package built here installed on
#                                         a player's bare system and started
#   make sid-autopkgtest                  autopkgtest (debian/tests) in sid on
#                                         the packages that `make sid
#                                         SID_GOALS=package` built there
ROOTS          ?= .
DEBIAN13_GOALS ?= test
SID_GOALS      ?= test
DEB             = $(PKGBUILD)/kulomat_$$(dpkg-parsechangelog -S Version)_$$(dpkg --print-architecture).deb
.PHONY: debian13 debian13-install sid sid-autopkgtest
debian13:
	./scripts/debian-root trixie make $(ROOTS)/build-debian13 $(DEBIAN13_GOALS)

debian13-install: package
	./scripts/debian-root trixie install $(ROOTS)/build-debian13 $(DEB)

sid:
	./scripts/debian-root sid make $(ROOTS)/build-sid $(SID_GOALS)

sid-autopkgtest:
	./scripts/debian-root sid autopkgtest $(ROOTS)/build-sid
