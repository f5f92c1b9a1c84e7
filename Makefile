# SPDX-License-Identifier: GPL-3.0-or-later
# Noctarion: `make run` and `make test` do all the set-up on a fresh Debian 12 machine.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libfontconfig-dev libgtest-dev libgmock-dev \
            libbenchmark-dev fonts-dejavu-core xvfb xauth faketime xdotool trayer x11-utils clang \
            libclang-rt-14-dev valgrind x11-apps imagemagick \
            python3-icalendar python3-jsonschema poppler-utils at-spi2-core dbus python3-pyatspi gir1.2-atspi-2.0 clang-format \
            libhowardhinnant-date-dev tzdata qt6-tools-dev qt6-l10n-tools qt6-translations-l10n dpkg-dev lintian \
            desktop-file-utils appstream man-db zopfli locales debhelper devscripts libxcb1-dev libxcb-randr0-dev \
            x11-xserver-utils
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# The desktops the window's tests run in besides the C locale (tests/ui/app).
LOCALES  := de_DE fr_FR es_ES

.PHONY: run test bench deps locales configure build pictures package package-check test-sanitize memcheck \
        format-check

run: build
	$(BUILD)/app/noctarion

test: build locales
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/figures/noctarion-figures

# The Debian package as the distribution builds it: dpkg-buildpackage over debian/ (debhelper's CMake
# support, the distribution's hardening flags, no tests) in a clean copy of the last commit with the
# uncommitted changes, into $(PACKAGE): noctarion_<version>_<arch>.deb, its -dbgsym, the source package and
# lintian's full report. SOURCE_DATE_EPOCH is debian/changelog's time. `make package-check` builds it once
# more elsewhere, later, in another zone, and compares the two byte for byte. `ctest --test-dir $(BUILD) -L
# package` does both and checks the package with lintian, hardening-check and the desktop's validators.
PACKAGE ?= $(BUILD)/package
package: deps
	JOBS=$(JOBS) packaging/make-package.sh build $(PACKAGE)

package-check: package
	JOBS=$(JOBS) packaging/make-package.sh again $(PACKAGE)

# The window under valgrind: start-up and 1,000 refreshes, no leak from our code (also part of `make test`).
memcheck: build
	ctest --test-dir $(BUILD) -L memcheck --output-on-failure

# Every tracked C++ file must be in the layout of .clang-format (CI runs this).
format-check: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# Installs only the Debian packages that are missing; with everything present apt-get is not called.
deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

# Generates the locales of LOCALES that the system lacks (with UTF-8 text); with all present it does nothing.
locales: deps
	@for l in $(LOCALES); do \
	  locale -a 2>/dev/null | grep -qix "$$l.utf-\?8" && continue; \
	  echo "Generating the locale $$l.UTF-8"; \
	  $(SUDO) localedef -i $$l -c -f UTF-8 -A /usr/share/locale/locale.alias $$l.UTF-8 || exit 1; \
	done

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Renders the program's pictures into resources/ from the public-domain textures.
SOURCES ?= ../shared/textures
pictures: configure
	cmake --build $(BUILD) -j $(JOBS) --target noctarion-pictures
	$(BUILD)/tools/pictures/noctarion-pictures "$(SOURCES)" resources
	find resources -name '*.png' -print0 | xargs -0 -n 8 -P $(JOBS) tools/pictures/recompress.sh

# Every test but the end-to-end ones, the long sweep and the package checks, built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in a folder of its own, then the bounded fuzz runs (60 s
# each) of the preferences file and of the almanac's arguments. fuzzer-no-link instruments the libraries for
# coverage so that libFuzzer sees into them. Warnings are errors in CI, as in `make test`.
SANITIZE_BUILD ?= build-sanitize
SANITIZE     := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:strict_init_order=1 UBSAN_OPTIONS=print_stacktrace=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE) -fsanitize=fuzzer-no-link" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE)" -DNOCTARION_FUZZ=ON -DNOCTARION_WERROR=$(if $(CI),ON,OFF)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	status=0; \
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -LE "e2e|slow|fuzz|package" || status=1; \
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j 2 -L fuzz || status=1; \
	exit $$status
