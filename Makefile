# make demo: install what is missing, build, run tavik on the bundled examples.
# make test: the same set-up, then the whole test suite.
BUILD_DIR ?= build
PACKAGES := g++ cmake make pkg-config libsqlite3-dev libpcre2-dev libgtest-dev
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Release $(if $(CI),-DTAVIK_WERROR=ON,)
TAVIK := $(CURDIR)/$(BUILD_DIR)/tavik

.PHONY: setup build demo test bench

setup:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: setup
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $$(nproc)

demo: build
	cd examples && $(TAVIK) ios_show_ip_route.txt junos_show_route.txt --rc
	cd examples && $(TAVIK) ios_show_ip_route.txt junos_show_route.txt --d --m
	cd examples && $(TAVIK) ios_show_ip_bgp.txt junos_show_route_protocol_bgp.txt --c

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $$(nproc)

bench: build
	bench/run.sh $(BUILD_DIR)
	bench/compare.sh $(BUILD_DIR)
	bench/components.sh $(BUILD_DIR)
