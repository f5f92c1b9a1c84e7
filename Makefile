# Noctarion: `make run` and `make test` do all the set-up on a fresh Debian 12 machine.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgtest-dev libgmock-dev \
            libbenchmark-dev fonts-dejavu-core xvfb xauth faketime xdotool trayer x11-utils clang \
            libclang-rt-14-dev valgrind x11-apps imagemagick
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test bench deps configure build pictures

run: build
	@if [ -x $(BUILD)/app/noctarion ]; then exec $(BUILD)/app/noctarion; \
	else echo "Built everything; the window does not exist yet."; fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/astro_bench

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

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Renders the program's pictures into resources/ from the public-domain textures.
SOURCES ?= ../shared/textures
pictures: configure
	cmake --build $(BUILD) -j $(JOBS) --target noctarion-pictures
	$(BUILD)/tools/pictures/noctarion-pictures "$(SOURCES)" resources
